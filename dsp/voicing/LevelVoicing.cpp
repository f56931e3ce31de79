/*
 * Tracks a running RMS level in dB and picks the two voicing tables whose thresholds enclose it,
 * with the louder one's share. `follow` gets the level from `measure`, which gathers squares into
 * fixed-length frames and pushes each full one to the window. `prepare` and `select` both discard
 * the unfinished frame and restart the window.
 */
#include "dsp/voicing/LevelVoicing.h"

#include "dsp/util/Buffers.h"
#include "dsp/util/Levels.h"
#include "dsp/util/Loops.h"

namespace q570
{

void LevelVoicing::prepare (const juce::dsp::ProcessSpec& spec)
{
    frameLength = static_cast<int> (std::max (spec.maximumBlockSize, juce::uint32 { 1 }));
    // Shorter frames need more of them: 1024 samples give 16, 512 give 27.
    levelWindow.prepare (static_cast<int> (16.0 * std::pow (1024.0 / frameLength, 0.8)));
    frameSquares = {};
    frameFilled = 0;
    firstPass = true;
}

void LevelVoicing::select (TapeFormula formula, TapeSpeed speed) noexcept
{
    set = &tapeVoicingTables.of (formula, speed);
    levelWindow.reset();
    frameSquares = {};
    frameFilled = 0;
    firstPass = true;
}

float LevelVoicing::frameLevelDb() const noexcept
{
    // Divides by `frameFilled`, so it may run only once the frame holds samples.
    const auto levelOf = [this] (int channel)
    { return gainToDb (static_cast<float> (std::sqrt (frameSquares[static_cast<size_t> (channel)] / frameFilled))); };

    return numChannels > 1 ? (levelOf (1) + levelOf (0)) * 0.5f : levelOf (0);
}

float LevelVoicing::measure (const juce::AudioBuffer<double>& block) noexcept
{
    numChannels = std::min (block.getNumChannels(), static_cast<int> (frameSquares.size()));

    for (int start = 0; start < block.getNumSamples();)
    {
        // Stops at the frame's end: with 400 of 512 filled, a block of 300 splits into 112 and
        // 188.
        const auto length = std::min (block.getNumSamples() - start, frameLength - frameFilled);

        for (int channel = 0; channel < numChannels; ++channel)
            frameSquares[static_cast<size_t> (channel)] +=
                sumOf (samplesOf (block, channel).subspan (static_cast<size_t> (start), static_cast<size_t> (length)),
                       [] (double sample) { return sample * sample; });

        start += length;
        frameFilled += length;

        if (frameFilled == frameLength)
        {
            levelWindow.push (frameLevelDb());
            frameSquares = {};
            frameFilled = 0;
        }
    }

    if (frameFilled == 0)
        return levelWindow.getMean();

    // With 128 of 512 filled, the unfinished frame replaces a quarter of the oldest one.
    return levelWindow.getMean (frameLevelDb(), static_cast<float> (frameFilled) / static_cast<float> (frameLength));
}

LevelVoicing::Blend LevelVoicing::follow (const juce::AudioBuffer<double>& block) noexcept
{
    const auto& [thresholds, tables] = *set;
    const auto level = measure (block);
    const auto everySlot = std::exchange (firstPass, false);

    if (level >= thresholds.front())
        return { tables.front(), tables.front(), 0.0f, true };

    // Relies on thresholds that fall from first to last. Between points at -10 and -20, a level of
    // -13 gives the louder table 7 / 10 = 0.7.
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
