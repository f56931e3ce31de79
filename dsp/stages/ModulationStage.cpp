/*
 * Passes each block through one of two modulated delays, chosen by the mode. The knobs go straight
 * to the fast unit, but for the slow one they are only stored, and scale the machine's amounts
 * when those are next set. The unit is reset before its first block after an interruption or a
 * change of mode.
 */
#include "dsp/stages/ModulationStage.h"

namespace q570
{

namespace
{
constexpr auto modulationDelayMs = static_cast<float> (TapeEcho::centreDelayMs);

/** The knob setting at which the slow unit gets the machine's amount as it is. */
constexpr float wowFlutterReference = 10.0f;

/** How far the knob is past the reference, in percent of the way to its end. */
float percentAboveReference (float knob) noexcept
{
    // A knob at 55 gives 45 * 100 / 90 = 50; 10 or less gives 0.
    return std::max (knob - wowFlutterReference, 0.0f) * 100.0f / (100.0f - wowFlutterReference);
}

float scaleBelowReference (float amount, float knob) noexcept
{
    // A knob at 5 halves the amount, and 0 removes it.
    return knob < wowFlutterReference ? amount * knob / wowFlutterReference : amount;
}
} // namespace

int ModulationStage::getDelaySamples (double sampleRate) noexcept
{
    return static_cast<int> (static_cast<double> (modulationDelayMs / 1000.0f) * sampleRate);
}

void ModulationStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    wowFlutterSlow.prepare (spec);
    wowFlutterFast.enableWideRange();
    wowFlutterFast.prepare (spec);
    interrupted = false;
}

void ModulationStage::skipSmoothing() noexcept
{
    wowFlutterSlow.skipSmoothing();
    wowFlutterFast.skipSmoothing();
}

void ModulationStage::setOn (bool shouldBeOn) noexcept
{
    on = shouldBeOn;
    wowFlutterSlow.setBypass (! on);
    wowFlutterFast.setBypass (! on);
}

void ModulationStage::setFlange (bool shouldFlange) noexcept
{
    flange = shouldFlange;
    // A mix of 0.5 keeps the undelayed signal beside the delayed one, which is why `hasLatency` is
    // false while flanging.
    const auto mix = flange ? 0.5 : 1.0;
    wowFlutterSlow.setMix (mix);
    wowFlutterFast.setMix (mix);
}

void ModulationStage::setMode (Mode newMode) noexcept
{
    // The newly chosen unit has been idle, so its delay holds old sound. Choosing the same mode
    // again must not cause a reset.
    if (std::exchange (mode, newMode) != newMode)
        interrupt();
}

void ModulationStage::setWow (float percent) noexcept
{
    effectiveWow = percent;
    wowFlutterFast.setWow (percent);
}

void ModulationStage::setFlutter (float percent) noexcept
{
    effectiveFlutter = percent;
    wowFlutterFast.setFlutter (percent);
}

void ModulationStage::setVoicedWow (float percent, bool loFi) noexcept
{
    // With the knob at 55, an amount of 1 gets 1.4 extra, which makes 2.4 before any lo-fi factor.
    const auto extra = percent * 2.8f * percentAboveReference (effectiveWow) / 100.0f;
    wowFlutterSlow.setWow (scaleBelowReference ((percent + extra) * drawLoFiFactor (loFi), effectiveWow));
}

void ModulationStage::setVoicedFlutter (float percent, bool loFi) noexcept
{
    const auto extra = percent * (3.0f * percentAboveReference (effectiveFlutter) / 100.0f);
    // Here the lo-fi factor scales only the extra, unlike in `setVoicedWow`, so it changes nothing
    // while the knob is at 10 or below.
    wowFlutterSlow.setFlutter (scaleBelowReference (percent + extra * drawLoFiFactor (loFi), effectiveFlutter));
}

float ModulationStage::drawLoFiFactor (bool loFi) noexcept
{
    // Each lo-fi call draws anew, so setting the same amount twice can give two different results.
    return loFi ? 1.0f + 0.618f * static_cast<float> (random.randomTolerance (100.0)) : 1.0f;
}

void ModulationStage::process (juce::AudioBuffer<double>& block) noexcept
{
    auto& unit = mode == Mode::slow ? wowFlutterSlow : wowFlutterFast;

    if (std::exchange (interrupted, false))
    {
        unit.reset();
        unit.skipSmoothing();
    }

    unit.process (block);
}

} // namespace q570
