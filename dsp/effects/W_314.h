#pragma once

#include "dsp/effects/GlidingCutFilter.h"
#include "dsp/saturation/MClipper.h"
#include "dsp/saturation/W_318.h"
#include "dsp/stk/BBDelay.h"
#include "dsp/stk/DelayL.h"
#include "dsp/util/Buffers.h"
#include "dsp/util/DryWetStage.h"
#include "dsp/util/GainRamp.h"
#include "dsp/util/LinearRamp.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace q570
{

/** The DLY unit: a stereo bucket-brigade echo, band-limited, saturated, clipped and blended with the dry signal. */
class W_314
{
public:
    /** Longer delay times and offsets than those given are limited. The two decide how much memory `prepare` takes. */
    explicit W_314 (stk::DSPContext&,
                    float longestDelaySeconds = stk::BBDelay::defaultLongestSeconds,
                    float longestOffsetSeconds = 1.0f);

    /** Call this once the context has the spec's rate. It clears the unit and puts the blend back to 1. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Forgets all audio. Settings, and glides that are under way, stay. */
    void clear() noexcept;

    /** Linear gains on the wet path, ahead of the delays and ahead of the clipper. */
    void setInputGain (float gain) noexcept { inputGain.setTarget (gain); }
    void setOutputGain (float gain) noexcept { outputGain.setTarget (gain); }

    /** A clean delay ahead of each echo, outside its feedback loop. It is never less than one sample. */
    void setStereoOffsets (float leftSeconds, float rightSeconds) noexcept;

    /** These set both channels' `stk::BBDelay`. */
    void setDelayTime (float leftSeconds, float rightSeconds) noexcept;
    void setFeedback (float amount) noexcept;
    void setInputAmount (float proportion) noexcept;
    void setSnapFactor (double factor) noexcept;

    void setLowPassCutoff (float frequencyHz) noexcept { lowPass.setCutoff (frequencyHz); }
    void setHighPassCutoff (float frequencyHz) noexcept { highPass.setCutoff (frequencyHz); }
    void setSaturatorLevel (float level) noexcept { saturator.setLevel (level); }

    /** The rule is linear until this is called. */
    void setMixingRule (juce::dsp::DryWetMixingRule rule) noexcept { dryWet.setMixingRule (rule); }

    /** The wet proportion, from 0 to 1. Only `advanceBlend` moves the blend towards it. */
    void setBlend (float proportion) noexcept { blend.setTargetValue (proportion); }

    bool isAudible() const noexcept { return blend.getCurrentValue() != 0.0 || blend.isSmoothing(); }

    /** Call this for every block, whether or not the unit processes it. */
    void advanceBlend (int numSamples) noexcept { blend.skip (numSamples); }

    void skipSmoothing() noexcept;
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    struct Channel
    {
        Channel (stk::DSPContext&, float longestDelaySeconds);

        float offsetSeconds = 0.0f;
        stk::DelayL offset;
        stk::BBDelay echo;
    };

    double offsetInSamples (float seconds) const noexcept;
    void updateOffsets() noexcept;
    void updateDryAmount() noexcept;
    void processDelays (juce::AudioBuffer<double>&) noexcept;
    void limitBand (juce::AudioBuffer<double>&) noexcept;

    const float longestOffset;
    double sampleRate = 44100.0;

    GainRamp inputGain;
    std::array<Channel, maxChannels> channels;
    GlidingCutFilter lowPass { GlidingCutFilter::Type::lowPass, 10000.0 };
    GlidingCutFilter highPass { GlidingCutFilter::Type::highPass, 10.0 };
    W_318 saturator;
    GainRamp outputGain;
    MClipper clipper;
    LinearRamp<double> blend;
    DryWetStage dryWet;
};

} // namespace q570
