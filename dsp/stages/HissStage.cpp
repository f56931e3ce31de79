/*
 * Adds hiss to the block unless it is muted or its level is 0.
 */
#include "dsp/stages/HissStage.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
constexpr PerMachine<double> formulaGainsDb {
    .formula900At15 = 0.0,
    .formula900At30 = -10.0,
    .formula456At15 = 2.0,
    .formula456At30 = -2.0,
};
} // namespace

void HissStage::process (juce::AudioBuffer<double>& block) noexcept
{
    if (muted || effectiveHiss <= 0.0f)
        return;

    // The generator gets its settings anew before each block it processes, so the setters need
    // only store their values.
    hissGenerator.setFormulaGain (dbToGain (formulaGainsDb.of (formula, speed)));
    hissGenerator.setFormulaFlag (formula == TapeFormula::formula456);
    hissGenerator.setLevel (effectiveHiss);
    hissGenerator.process (block);
}

} // namespace q570
