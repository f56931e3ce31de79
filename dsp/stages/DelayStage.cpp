/*
 * Turns the user's settings into those of the first echo unit, runs that unit on the block while
 * the stage is on, and then offers the block to the second unit. Every block that passes while the
 * stage is off marks the first unit as interrupted. The first block after switching on therefore
 * starts without old echoes.
 */
#include "dsp/stages/DelayStage.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
// Indexed by rate. The longest echo must stay in front, because the constructor gives that entry
// to the first unit.
constexpr std::array echoSeconds { 0.25f, 0.125f, 0.0625f };
constexpr float longestOffsetSeconds = 0.1f;

// Nobody hears the second unit's echo, so it gets hardly any memory.
constexpr float unheardSeconds = 0.002f;

float decirateToSeconds (int rate) noexcept
{
    // Rate 1 gives 0.125 s; a rate outside the table, such as -1 or 3, gives 0 s.
    return juce::isPositiveAndBelow (rate, echoSeconds.size()) ? echoSeconds[static_cast<size_t> (rate)] : 0.0f;
}

/** Prepares a unit as a plain echo, without saturation. */
void preparePlain (W_314& unit, const juce::dsp::ProcessSpec& spec, float inputDb, float outputDb)
{
    unit.prepare (spec);
    unit.setInputAmount (0.0f);
    unit.setSaturatorLevel (0.0f);
    unit.setInputGain (dbToGain (inputDb));
    unit.setOutputGain (dbToGain (outputDb));
}
} // namespace

DelayStage::DelayStage (stk::DSPContext& context)
    : dlyUnit (context, echoSeconds.front(), longestOffsetSeconds),
      dlyUnit2 (context, unheardSeconds, unheardSeconds)
{
}

void DelayStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    preparePlain (dlyUnit, spec, 12.0f, -6.0f);
    dlyUnit.setMixingRule (juce::dsp::DryWetMixingRule::sin3dB);

    preparePlain (dlyUnit2, spec, 3.0f, 0.0f);
    dlyUnit2.setStereoOffsets (0.0f, 0.0f);
    dlyUnit2.setFeedback (0.0f);
    dlyUnit2.setLowPassCutoff (21000.0f);
    dlyUnit2.setHighPassCutoff (1.0f);
    dlyUnit2.setSnapFactor (30.0);
    dlyUnit2.setBlend (0.0f);

    interrupted = false;
}

void DelayStage::skipSmoothing() noexcept
{
    dlyUnit.skipSmoothing();
    dlyUnit2.skipSmoothing();
}

void DelayStage::setSpeed (int rate) noexcept
{
    const auto seconds = decirateToSeconds (rate);
    dlyUnit.setDelayTime (seconds, seconds);
}

void DelayStage::setOffset (float centiseconds) noexcept
{
    // 10 centiseconds make 0.1 s, which is `longestOffsetSeconds`.
    const auto seconds = centiseconds / 100.0f;
    dlyUnit.setStereoOffsets (seconds, seconds);
}

void DelayStage::advanceBlend (int numSamples) noexcept
{
    dlyUnit.advanceBlend (numSamples);
    dlyUnit2.advanceBlend (numSamples);
}

void DelayStage::process (juce::AudioBuffer<double>& block) noexcept
{
    if (on)
    {
        // The exchange resets the flag, so the unit is cleared once per gap and not on each block.
        if (std::exchange (interrupted, false))
        {
            dlyUnit.clear();
            dlyUnit.skipSmoothing();
        }

        dlyUnit.process (block);
    }
    else
    {
        interrupt();
    }

    // This lies outside the switch: the second unit can run even while the stage is off.
    if (dlyUnit2.isAudible())
        dlyUnit2.process (block);
}

} // namespace q570
