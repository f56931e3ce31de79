/*
 * Sets gains and a shelf for the chosen machine and applies them at separate points of the chain.
 * The gain before the tape and the one after it are opposites, so they change only the level at
 * which the steps between them work. `select` stores everything that the process methods use.
 */
#include "dsp/stages/TapeTrims.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
struct Trims
{
    double recordDb, playbackDb;
    float speedShelfGain;
};

constexpr PerMachine<Trims> trimsOfMachines {
    .formula900At15 = { 0.0, -0.3, 1.01601f },
    .formula900At30 = { -0.9, 0.45, 1.0f },
    .formula456At15 = { -0.3, -0.3, 1.0f },
    .formula456At30 = { -0.9, -0.3, 1.0f },
};
} // namespace

void TapeTrims::prepare (const juce::dsp::ProcessSpec& spec)
{
    speedShelf.prepare (spec, 2637.02f, 0.6f);
}

void TapeTrims::skipSmoothing() noexcept
{
    tapePreGain.skipSmoothing();
    tapePostGain.skipSmoothing();
    speedShelf.skipSmoothing();
}

void TapeTrims::select (TapeFormula formula, TapeSpeed speed) noexcept
{
    const auto headroomDb = speed == TapeSpeed::ips30 ? 9.0f : 4.5f;
    tapePreGain.setTarget (dbToGain (-headroomDb));
    tapePostGain.setTarget (dbToGain (headroomDb));
    hasHeadroom = formula == TapeFormula::formula900;

    // For formula 900 at 30 ips, -9 and -0.9 dB going in meet 9 and 0.45 dB coming out, -0.45 dB
    // in sum.
    const auto& trims = trimsOfMachines.of (formula, speed);
    recordTrim = dbToGain (trims.recordDb);
    playbackTrim = dbToGain (trims.playbackDb);
    speedShelf.setGain (trims.speedShelfGain);
}

void TapeTrims::processPreGain (juce::AudioBuffer<double>& block) noexcept
{
    if (hasHeadroom)
        tapePreGain.process (block);
}

void TapeTrims::processRecordTrim (juce::AudioBuffer<double>& block) const noexcept
{
    applyGain (block, recordTrim);
}

void TapeTrims::processPostGain (juce::AudioBuffer<double>& block) noexcept
{
    if (hasHeadroom)
        tapePostGain.process (block);

    // The playback trim applies to both formulas, with or without headroom.
    applyGain (block, playbackTrim);
}

} // namespace q570
