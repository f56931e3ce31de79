#pragma once

#include "dsp/dynamics/DualStageLimiter.h"
#include "dsp/machine/DriftTimer.h"
#include "dsp/machine/DriveStage.h"
#include "dsp/machine/DynamicsStage.h"
#include "dsp/machine/FilterBank.h"
#include "dsp/machine/MidSideSplit.h"
#include "dsp/machine/ParallelHarmonics.h"
#include "dsp/machine/SaturationStage.h"
#include "dsp/machine/ToneFilter.h"

namespace q570
{

/** The model of the tape machine: drive, equaliser, compression and saturation, all of which drift a little.

    Three signals run through it. The main one is processed, the key steers the compressor, and the dry one waits
    for the mix. Each stage reads the settings for itself, and is told of a change so that it can retune.
*/
class TapeMachine
{
public:
    explicit TapeMachine (RandomSource);

    /** Also returns every setting to its default. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Clears the oversamplers, the level detectors and the state-variable tone filter. */
    void reset() noexcept;

    /** An id that is no setting is ignored, and reads as 0. */
    void setParameter (Setting, float value) noexcept;
    float getParameter (Setting) const noexcept;

    /** Returns the settings to their defaults, in order. Those that are there already are not disturbed. */
    void applyDefaults() noexcept;

    void skipSmoothing() noexcept;

    /** The delay that both drive stages' oversampling adds, in samples; 0 with the defaults. */
    int getOversamplingLatency() const noexcept;

    /** Channels beyond the prepared ones are left alone. */
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    void takeInput (juce::AudioBuffer<double>& main) noexcept;
    void processTape (juce::AudioBuffer<double>& main) noexcept;
    void processFilters (juce::AudioBuffer<double>& main) noexcept;
    void blend (juce::AudioBuffer<double>& main) noexcept;
    void finishOutput (juce::AudioBuffer<double>& main) noexcept;

    void limitAt (LimiterPosition, juce::AudioBuffer<double>&) noexcept;
    void applyWetGain (juce::AudioBuffer<double>& main) noexcept;
    void mixInDry (juce::AudioBuffer<double>& main) const noexcept;
    void subtractFromDry (juce::AudioBuffer<double>& main) const noexcept;
    void applyRandomDrift (int numSamples) noexcept;

    MachineSettings settings;
    stk::DSPContext context;
    int numChannels = 0;
    juce::AudioBuffer<double> key, dry;

    MidSideSplit midSide { settings };
    DriveStage firstDrive { settings, context, DriveStage::first };
    ToneFilter tone { settings };
    FilterBank filterBank { settings };
    DynamicsStage dynamics;
    SaturationStage saturation { settings, context };
    DriveStage secondDrive { settings, context, DriveStage::second };
    ParallelHarmonics harmonics { settings, context, saturation.getSaturators() };
    DualStageLimiter movableLimiter, outputLimiter;
    DriftTimer driveDrift, filterDrift;

    JUCE_DECLARE_NON_COPYABLE (TapeMachine)
};

} // namespace q570
