/*
 * Applies the drive gain to a block and then runs it through the fold or the soft saturator, at
 * the host's rate or at a raised one. `settingChanged` turns the gain into saturator levels and
 * keeps the dry path's delay in line with the chosen oversampling, while the modes themselves are
 * read afresh for each block. `prepare` builds both oversamplers and the hold resampler up front,
 * so that `process` can change between them without allocating.
 */
#include "dsp/machine/DriveStage.h"

#include <algorithm>
#include <cmath>

namespace q570
{
namespace
{

// The fold level reached at the layout's `fullDriveDb`: 6 dB on the first stage gives 6 * 0.6 / 12
// = 0.3, and the second stage needs 12 dB for the same.
constexpr double levelAtFullDrive = 0.6;
constexpr float lowestLevel = 0.001f;

/** The soft clipper's level for a given level of the folder: far lower, and rising from 0 ever more steeply. */
float driveCurve (float x) noexcept
{
    // The subtracted constant is 0.1 * 6^-0.5, which brings the result to 0 at x = 0. At x = 0.6
    // it is about 0.079.
    return std::pow (6.0f, x - 0.5f) * 0.1f - 0.0408248f;
}

/** The number of doublings that the automatic mode uses. */
size_t chooseOversamplingFactor (double sampleRate) noexcept
{
    // Three doublings take 48 kHz to 384 kHz, and two take 96 kHz to the same rate.
    if (sampleRate <= 48000.0)
        return 3;

    // The single doubling serves rates above 96 kHz and also those between 48 and 88.2 kHz, such
    // as 64 kHz.
    return sampleRate >= 88200.0 && sampleRate <= 96000.0 ? 2 : 1;
}

auto makeOversampler (const juce::dsp::ProcessSpec& spec, size_t doublings)
{
    using Oversampler = juce::dsp::Oversampling<double>;

    auto oversampler =
        std::make_unique<Oversampler> (spec.numChannels, doublings, Oversampler::filterHalfBandFIREquiripple);
    oversampler->initProcessing (spec.maximumBlockSize);
    return oversampler;
}

int wholeLatencyOf (const juce::dsp::Oversampling<double>& oversampler) noexcept
{
    return static_cast<int> (oversampler.getLatencyInSamples());
}

} // namespace

DriveStage::DriveStage (const MachineSettings& machineSettings,
                        const stk::DSPContext& context,
                        const Layout& newLayout) noexcept
    : settings (machineSettings),
      layout (newLayout),
      saturators (context)
{
}

void DriveStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    buildOversamplers (spec);
    resampler.prepare (spec);

    auto raisedSpec = spec;
    // The held block carries the raised rate, so it needs the ratio times as many samples. The
    // ratio is read once the resampler has been prepared.
    raisedSpec.maximumBlockSize *= static_cast<juce::uint32> (resampler.getRatio());
    allocateBlock (heldBlock, raisedSpec);

    // The longest of the three latencies is reserved, so that a later change of mode fits in the
    // delay line.
    const auto longestLatency = std::max ({ resampler.getLatencyInSamples(), wholeLatencyOf (*twoTimesOversampler),
                                            wholeLatencyOf (*automaticOversampler) });
    latencyDelay.prepare (spec, 0, longestLatency);
}

void DriveStage::buildOversamplers (const juce::dsp::ProcessSpec& spec)
{
    twoTimesOversampler = makeOversampler (spec, 1);
    automaticOversampler = makeOversampler (spec, chooseOversamplingFactor (spec.sampleRate));
}

void DriveStage::resetOversamplers() noexcept
{
    // The pointers are null until `prepare` has run, and a reset may come before that.
    for (auto* oversampler : { twoTimesOversampler.get(), automaticOversampler.get() })
        if (oversampler != nullptr)
            oversampler->reset();
}

void DriveStage::settingChanged (Setting setting) noexcept
{
    // `layout.gain` is known only at run time, so it cannot be a case label in a switch. The drive
    // mode needs no branch, since `chosenSaturator` looks it up for each block.
    if (setting == layout.gain)
        updateDrive();
    else if (setting == Setting::dcCutoff)
        saturators.updateDcCutoff (settings);
    else if (setting == Setting::oversampling || setting == Setting::oversamplingMode)
        updateOversampling();
}

void DriveStage::updateDrive() noexcept
{
    const auto gainDb = settings[layout.gain];

    if (gainDb < 0.0f && layout.cutKeepsDrive)
        return;

    auto level = static_cast<float> (gainDb * levelAtFullDrive / layout.fullDriveDb);

    // This also catches the negative levels that a cut gives where `cutKeepsDrive` is false, so
    // both saturators then get a level of 0 or next to it.
    if (level < lowestLevel)
        level = 0.0f;

    saturators.fold.setLevel (level);
    saturators.soft.setLevel (driveCurve (level));
}

void DriveStage::updateOversampling() noexcept
{
    const auto latency = getLatencyInSamples();
    const auto isPrepared = twoTimesOversampler != nullptr;
    // Oversampling is on but no known mode claims it, so the latency comes out as 0. The delay
    // then stays as it was. With oversampling off, 0 is a real answer and is applied.
    const auto isUnknownMode = settings.isOn (Setting::oversampling) && latency == 0;

    if (isPrepared && ! isUnknownMode)
        latencyDelay.setDelaySamples (latency);
}

int DriveStage::getLatencyInSamples() const noexcept
{
    if (const auto* oversampler = chosenOversampler())
        return wholeLatencyOf (*oversampler);

    return isOversampledBy (OversamplingMode::zeroOrderHold) ? resampler.getLatencyInSamples() : 0;
}

bool DriveStage::isOversampledBy (OversamplingMode mode) const noexcept
{
    return settings.isOn (Setting::oversampling) && settings.is (Setting::oversamplingMode, mode);
}

DriveStage::Oversampler* DriveStage::chosenOversampler() const noexcept
{
    if (isOversampledBy (OversamplingMode::twoTimes))
        return twoTimesOversampler.get();

    return isOversampledBy (OversamplingMode::automatic) ? automaticOversampler.get() : nullptr;
}

W_318* DriveStage::chosenSaturator() noexcept
{
    // A fractional mode counts as the whole number below it, which makes the exact comparisons
    // below work. Any other mode gives null, and the stage is then a plain gain.
    const auto mode = std::trunc (settings[layout.mode]);

    if (mode == static_cast<float> (DriveMode::fold))
        return &saturators.fold;

    return mode == static_cast<float> (DriveMode::soft) ? &saturators.soft : nullptr;
}

void DriveStage::process (juce::AudioBuffer<double>& block) noexcept
{
    if (auto* oversampler = chosenOversampler())
        driveThrough (*oversampler, block);
    else if (isOversampledBy (OversamplingMode::zeroOrderHold))
        driveThroughHold (block);
    else
        drive (block);
}

void DriveStage::alignDrySignal (juce::AudioBuffer<double>& block) noexcept
{
    if (settings[Setting::oversampling] > 0.5f)
        latencyDelay.process (block);
}

void DriveStage::drive (juce::AudioBuffer<double>& block) noexcept
{
    applyGain (block, settings.gainOf (layout.gain));
    saturate (block);
}

void DriveStage::driveThroughHold (juce::AudioBuffer<double>& block) noexcept
{
    resampler.resample (block, heldBlock);
    // The gain is applied to the held samples here, whereas `driveThrough` applies it before going
    // up.
    drive (heldBlock);
    resampler.filter (block, heldBlock);
}

void DriveStage::driveThrough (Oversampler& oversampler, juce::AudioBuffer<double>& block) noexcept
{
    applyGain (block, settings.gainOf (layout.gain));

    juce::dsp::AudioBlock<double> samples { block };
    // The oversampler was built for the prepared channel count and returns that many. Cutting it
    // down to the block's own count keeps channels that got no input out of the saturator.
    saturate (oversampler.processSamplesUp (samples).getSubsetChannelBlock (0, samples.getNumChannels()));
    oversampler.processSamplesDown (samples);
}

void DriveStage::saturate (const juce::dsp::AudioBlock<double>& block) noexcept
{
    auto* saturator = chosenSaturator();

    if (saturator == nullptr)
        return;

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        saturator->process ({ block.getChannelPointer (channel), block.getNumSamples() }, static_cast<int> (channel));
}

} // namespace q570
