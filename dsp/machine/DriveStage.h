#pragma once

#include "dsp/machine/SaturatorPair.h"
#include "dsp/machine/ZeroOrderHoldResampler.h"
#include "dsp/util/BlockDelayLine.h"

#include <memory>

namespace q570
{

/** A gain into a saturator that works harder as the gain rises, at the host's rate or oversampled. */
class DriveStage
{
public:
    /** What tells the machine's two drive stages apart. */
    struct Layout
    {
        Setting gain;
        Setting mode;
        double fullDriveDb;
        bool cutKeepsDrive; ///< A gain below 0 dB leaves the saturators as they were, instead of idling them.
    };

    static constexpr Layout first { Setting::firstDriveGain, Setting::firstDriveMode, 12.0, false };
    static constexpr Layout second { Setting::secondDriveGain, Setting::secondDriveMode, 24.0, true };

    DriveStage (const MachineSettings&, const stk::DSPContext&, const Layout&) noexcept;

    void prepare (const juce::dsp::ProcessSpec&);
    void resetOversamplers() noexcept;
    void settingChanged (Setting) noexcept;

    /** The delay that the oversampling adds, rounded down. */
    int getLatencyInSamples() const noexcept;

    void process (juce::AudioBuffer<double>&) noexcept;

    /** Delays a signal that goes round this stage by as much as `process` delays the one that goes through it. */
    void alignDrySignal (juce::AudioBuffer<double>&) noexcept;

private:
    using Oversampler = juce::dsp::Oversampling<double>;

    void buildOversamplers (const juce::dsp::ProcessSpec&);
    void updateOversampling() noexcept;
    void updateDrive() noexcept;

    bool isOversampledBy (OversamplingMode) const noexcept;
    Oversampler* chosenOversampler() const noexcept;
    W_318* chosenSaturator() noexcept;

    void drive (juce::AudioBuffer<double>&) noexcept;
    void driveThroughHold (juce::AudioBuffer<double>&) noexcept;
    void driveThrough (Oversampler&, juce::AudioBuffer<double>&) noexcept;
    void saturate (const juce::dsp::AudioBlock<double>&) noexcept;

    const MachineSettings& settings;
    Layout layout;
    SaturatorPair saturators;

    std::unique_ptr<Oversampler> twoTimesOversampler, automaticOversampler;
    ZeroOrderHoldResampler resampler;
    juce::AudioBuffer<double> heldBlock;
    BlockDelayLine latencyDelay;
};

} // namespace q570
