/*
 * Turns a request into a staircase of gains: the gain falls a tenth at a time, the step that lands
 * at or below -6 dB reports the switch, and the steps then climb back to full gain. process() cuts
 * its block at the step boundaries, and advance() takes each step.
 */
#include "core/TapeSelectionFade.h"

#include "dsp/util/Levels.h"

#include <algorithm>

namespace q570
{

namespace
{
constexpr double stepSeconds = 0.03;
constexpr float gainStep = 0.1f;
constexpr float fadeSwitchLevel = -6.0f;

float stepped (float gain, bool falling) noexcept
{
    // The clamp lets a rise end at exactly 1.0f, which advance() compares with, even where
    // rounding leaves the tenths a little short.
    return std::clamp (gain + (falling ? -gainStep : gainStep), 0.0f, 1.0f);
}

bool isLowEnoughToSwitch (float gain) noexcept
{
    return gain <= dbToGain (fadeSwitchLevel);
}
} // namespace

void TapeSelectionFade::prepare (double sampleRate) noexcept
{
    // At least one sample a step, as a length of 0 would keep the loop in process() from ending.
    samplesPerStep = std::max (1, juce::roundToInt (stepSeconds * sampleRate));
    samplesToNextStep = 0;
    fadeGain = 1.0f;
    state = State::idle;
}

void TapeSelectionFade::startTapeSelectionFade() noexcept
{
    if (state == State::falling)
        return;

    state = State::falling;
    samplesToNextStep = samplesPerStep;
}

int TapeSelectionFade::getSamplesToSwitch() const noexcept
{
    if (state != State::falling)
        return never;

    auto samples = samplesToNextStep;

    // From full gain the steps give 0.9, 0.8, 0.7 and 0.6, then 0.5 is under the limit of about
    // 0.501: five steps, or 6615 samples at 1323 each.
    for (auto gain = stepped (fadeGain, true); ! isLowEnoughToSwitch (gain); gain = stepped (gain, true))
        samples += samplesPerStep;

    return samples;
}

bool TapeSelectionFade::process (juce::AudioBuffer<double>& block, bool audible) noexcept
{
    auto switches = false;

    for (int start = 0, length = 0; start < block.getNumSamples(); start += length)
    {
        length = std::min (block.getNumSamples() - start, getSamplesAtThisGain());

        if (audible && fadeGain != 1.0f)
            block.applyGain (start, length, fadeGain);

        // advance() stands first, so that an earlier switch in the block cannot short-circuit it.
        switches = advance (length) || switches;
    }

    return switches;
}

bool TapeSelectionFade::advance (int numSamples) noexcept
{
    if (! isUnderWay())
        return false;

    samplesToNextStep -= numSamples;

    if (samplesToNextStep > 0)
        return false;

    samplesToNextStep = samplesPerStep;
    fadeGain = stepped (fadeGain, state == State::falling);

    if (state == State::falling && isLowEnoughToSwitch (fadeGain))
    {
        state = State::rising;
        return true;
    }

    if (fadeGain == 1.0f)
        state = State::idle;

    return false;
}

} // namespace q570
