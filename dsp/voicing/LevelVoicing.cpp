#include "dsp/voicing/LevelVoicing.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
float meanLevelDb (const juce::AudioBuffer<double>& block) noexcept
{
    const auto left = blockLevelDb (block, 0);
    return block.getNumChannels() > 1 ? (blockLevelDb (block, 1) + left) * 0.5f : left;
}
} // namespace

void LevelVoicing::prepare (const juce::dsp::ProcessSpec& spec)
{
    levelWindow.prepare (static_cast<int> (16.0 * std::pow (1024.0 / spec.maximumBlockSize, 0.8)));
    firstPass = true;
}

void LevelVoicing::select (TapeFormula formula, TapeSpeed speed) noexcept
{
    set = &tapeVoicingTables.of (formula, speed);
    levelWindow.reset();
    firstPass = true;
}

LevelVoicing::Blend LevelVoicing::follow (const juce::AudioBuffer<double>& block) noexcept
{
    const auto& [thresholds, tables] = *set;
    const auto level = levelWindow.push (meanLevelDb (block));
    const auto everySlot = std::exchange (firstPass, false);

    if (level >= thresholds.front())
        return { tables.front(), tables.front(), 0.0f, true };

    for (size_t quieter = 1; quieter < numLevelPoints; ++quieter)
    {
        const auto louder = quieter - 1;

        if (level >= thresholds[quieter])
            return { tables[louder], tables[quieter],
                     (level - thresholds[quieter]) / (thresholds[louder] - thresholds[quieter]), everySlot };
    }

    return { tables.back(), tables.back(), 0.0f, true };
}

} // namespace q570
