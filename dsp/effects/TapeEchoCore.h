#pragma once

#include "dsp/util/Buffers.h"
#include "dsp/util/DryWetStage.h"
#include "dsp/util/GlidingDelayLine.h"
#include "dsp/util/LinearRamp.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace q570
{

/** A short delay swung by a sine LFO, in phase on both channels, and mixed with the dry signal. */
class TapeEchoCore
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    /** Empties the delay, restarts the LFO, and ends the ramps of rate, depth and mix. */
    void reset() noexcept;

    void setRate (double frequencyHz) noexcept;

    /** The swing each way, as a fraction of the centre delay. */
    void setDepth (double fraction) noexcept;

    void setCentreDelay (double milliseconds) noexcept;

    /** The wet proportion: 1 gives pure pitch modulation, and 0.5 a flanger. */
    void setMix (double proportion) noexcept;

    /** Fades to the dry signal, while the LFO stops and the delay glides to nothing. */
    void setBypass (bool shouldBeBypassed) noexcept;

    void skipSmoothing() noexcept;
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    double activeCentreMs() const noexcept { return bypassed ? 0.0 : centreMs; }
    void updateParameters() noexcept;
    void skipRamps() noexcept;
    void modulate (juce::AudioBuffer<double>&) noexcept;
    void nextDelayTargets (std::span<float> targets) noexcept;

    double lfoPhase = 0.0, radiansPerHz = 0.0;
    LinearRamp<double> rateRamp, depthRamp;
    GlidingDelayLine delay;
    DryWetStage mixer;

    double rateHz = 1.0;
    double depth = 0.5;
    double centreMs = 7.0;
    double mix = 1.0;
    bool bypassed = false;
};

} // namespace q570
