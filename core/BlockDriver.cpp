#include "core/BlockDriver.h"

#include "core/ProcessWideFlags.h"
#include "dsp/Engine.h"
#include "dsp/util/Kernel.h"

#include <functional>

namespace q570
{

namespace
{
/** One NaN would stay in the engine's filters for good, and one huge sample in its detectors. */
template <typename Sample>
double admit (Sample sample) noexcept
{
    constexpr Sample limit = 1000;
    const auto limited = std::min (std::max (sample, -limit), limit);

    // Holds for every finite sample and fails for infinities and NaN. Unlike `std::isfinite`, it lets the loop vectorise.
    return std::abs (sample) <= std::numeric_limits<Sample>::max() ? limited : Sample { 0 };
}
} // namespace

BlockDriver::BlockDriver (ParameterRouter& routerToUse, juce::int64 seed)
    : router (routerToUse),
      engine (std::make_unique<Engine> (RandomSource { seed }))
{
    readings.publish (*engine);
}

BlockDriver::~BlockDriver() = default;

void BlockDriver::prepare (const juce::dsp::ProcessSpec& spec)
{
    started = false;
    bypassSamplesToFinish = 0;
    currentBlockSize = static_cast<int> (spec.maximumBlockSize);
    mainInputChannels = static_cast<int> (spec.numChannels);
    modulationDelaySamples = ModulationStage::getDelaySamples (spec.sampleRate);

    allocateBlock (workBuffer, spec);
    allocateBlock (silence, spec);
    meters.prepareMeters (spec);
    bypassDelay.prepare (spec);
    bypassDelay.setDelaySamples (modulationDelaySamples);
    fade.prepare (spec.sampleRate);

    engine->prepare (spec);
    router.markAll();
    startEngine();
    readings.publish (*engine);
}

int BlockDriver::getLatencySamples() const noexcept
{
    return router.isOn (Param::modulationOn) && ! router.isOn (Param::flange) ? modulationDelaySamples.load() : 0;
}

template <typename Sample>
void BlockDriver::process (juce::AudioBuffer<Sample>& buffer, const Conditions& conditions) noexcept
{
    const juce::ScopedNoDenormals noDenormals;

    // A piece ends where the fade has the selection change, which then falls on the same sample whatever the blocks.
    processInPieces (
        buffer,
        [&] (int length)
        {
            updateEngine (conditions);
            return std::min (length, fade.getSamplesToSwitch());
        },
        [this] (juce::AudioBuffer<double>& block) { processWithMeters (block); });
}

template <typename Sample>
void BlockDriver::processBypassed (juce::AudioBuffer<Sample>& buffer) noexcept
{
    processInPieces (buffer, std::identity {},
                     [this] (juce::AudioBuffer<double>& block)
                     {
                         engine->interrupt();
                         bypassDelay.write (block);
                         keepUpLatency (block);
                         bypassSamplesToFinish = 2 * modulationDelaySamples;
                     });
}

/** `limitPiece` is told how long the next piece can be at most, and says how long it is to be. */
template <typename Sample, typename Limit, typename Process>
void BlockDriver::processInPieces (juce::AudioBuffer<Sample>& buffer,
                                   Limit&& limitPiece,
                                   Process&& processPiece) noexcept
{
    if (mainInputChannels == 0 || buffer.getNumChannels() < mainInputChannels)
        return;

    for (int start = 0, length = 0; start < buffer.getNumSamples(); start += length)
    {
        length = limitPiece (std::min (currentBlockSize, buffer.getNumSamples() - start));
        workBuffer.setSize (mainInputChannels, length, false, false, true);

        for (int channel = 0; channel < mainInputChannels; ++channel)
        {
            const auto* input = buffer.getReadPointer (channel, start);
            auto* admitted = workBuffer.getWritePointer (channel);
            runExactKernel ([&] { std::transform (input, input + length, admitted, admit<Sample>); });
        }

        processPiece (workBuffer);

        for (int channel = 0; channel < mainInputChannels; ++channel)
        {
            const auto* output = workBuffer.getReadPointer (channel);
            auto* host = buffer.getWritePointer (channel, start);
            runExactKernel (
                [&] {
                    std::transform (output, output + length, host,
                                    [] (double sample) { return static_cast<Sample> (sample); });
                });
        }
    }
}

void BlockDriver::startEngine() noexcept
{
    router.applyChanges (*engine);
    engine->start (router.getTapeSelection());
}

void BlockDriver::updateEngine (const Conditions& conditions) noexcept
{
    // Many hosts restore a session or send its automation after they have prepared. That must not glide in either.
    if (! started)
    {
        started = true;
        startEngine();
    }

    followTapeSelection (conditions.dimmingTransition);
    router.applyChanges (*engine);

    // A bounce changes where playback does, without the dip.
    fadeIsHeard = ! conditions.offline;
    engine->getHiss().setMuted (hissDimFlag && ! conditions.playing);
}

void BlockDriver::followTapeSelection (bool dimmingTransition) noexcept
{
    // Only what differs from the selection that runs is a change: a preset or a compare slot passes every value on,
    // and mostly leaves the selection as it is.
    if (router.getTapeSelection() == engine->getAppliedSelection())
        return;

    if (dimmingTransition)
        fade.startTapeSelectionFade();
    else
        router.request (Request::applyTapeSelection);
}

void BlockDriver::processWithMeters (juce::AudioBuffer<double>& block) noexcept
{
    // Always fed, so that a bypass starts with the signal as it is and not as it last was.
    bypassDelay.write (block);

    if (! router.isOn (Param::bypass))
    {
        handOverFromBypass (block);
        return;
    }

    // The engine runs on, so that its echoes die away and its meters fall.
    shapeLike (silence, block);
    silence.clear();
    processEngine (silence);
    keepUpLatency (block);
    bypassSamplesToFinish = 2 * modulationDelaySamples;
}

void BlockDriver::handOverFromBypass (juce::AudioBuffer<double>& block) noexcept
{
    const auto remaining = std::exchange (bypassSamplesToFinish, 0);
    const auto numSamples = std::min (remaining, block.getNumSamples());

    if (numSamples == 0 || ! router.isOn (Param::modulationOn))
    {
        processEngine (block);
        return;
    }

    // The bypass has left the wow delay and THRU's delay empty, and the wow swings up to twice the latency. Until they
    // have filled again, the output goes on as the bypass would have it.
    bypassSamplesToFinish = remaining - numSamples;
    copyBlock (silence, block);
    keepUpLatency (silence);
    processEngine (block);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        block.copyFrom (channel, 0, silence, channel, 0, numSamples);
}

void BlockDriver::keepUpLatency (juce::AudioBuffer<double>& block) const noexcept
{
    if (getLatencySamples() > 0)
        bypassDelay.read (block);
}

void BlockDriver::processEngine (juce::AudioBuffer<double>& block) noexcept
{
    const auto meterInput = [this] (const auto& input) { meters.measure (MeterDirection::input, input); };

    if (inputMeterTap)
    {
        engine->processMainChain (block, meterInput);
    }
    else
    {
        meterInput (block);
        engine->processMainChain (block);
    }

    // In either mode, so that a switch between them falls inside the dip. The selection is the one that stands at the
    // bottom of the dip, whatever it was when the fade began.
    if (fade.process (block, fadeIsHeard))
        engine->applyTapeSelection (router.getTapeSelection());

    meters.measure (MeterDirection::output, block);
    readings.publish (*engine);
}

template void BlockDriver::process (juce::AudioBuffer<float>&, const Conditions&) noexcept;
template void BlockDriver::process (juce::AudioBuffer<double>&, const Conditions&) noexcept;
template void BlockDriver::processBypassed (juce::AudioBuffer<float>&) noexcept;
template void BlockDriver::processBypassed (juce::AudioBuffer<double>&) noexcept;

} // namespace q570
