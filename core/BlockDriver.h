#pragma once

#include "core/TapeSelectionFade.h"
#include "core/meters/EngineReadings.h"
#include "core/meters/LevelMeters.h"
#include "core/parameters/ParameterRouter.h"
#include "dsp/util/BlockDelayLine.h"

#include <juce_dsp/juce_dsp.h>

#include <memory>

namespace q570
{

/** Takes whatever block a host sends through the engine, with the meters around it and the two ways of bypassing it.

    Blocks may be of either precision and of any length, and may hold samples that are not numbers.
*/
class BlockDriver
{
public:
    /** What holds for the whole of one block. */
    struct Conditions
    {
        bool playing = false;
        bool offline = false;
        bool dimmingTransition = true; ///< A change of tape selection fades out and in.
    };

    BlockDriver (ParameterRouter&, juce::int64 seed);
    ~BlockDriver();

    /** Leaves the engine at its settings, with nothing still to glide there. */
    void prepare (const juce::dsp::ProcessSpec&);

    template <typename Sample>
    void process (juce::AudioBuffer<Sample>&, const Conditions&) noexcept;

    /** For the host's own bypass: only the latency is kept up. */
    template <typename Sample>
    void processBypassed (juce::AudioBuffer<Sample>&) noexcept;

    /** The latency that the parameters now call for. Safe on any thread. */
    int getLatencySamples() const noexcept;

    /** Audio thread, or while no audio runs. */
    const TapeSelectionFade& getTapeSelectionFade() const noexcept { return fade; }

    LevelMeters& getMeters() noexcept { return meters; }
    const EngineReadings& getEngineReadings() const noexcept { return readings; }

private:
    template <typename Sample, typename Limit, typename Process>
    void processInPieces (juce::AudioBuffer<Sample>&, Limit&&, Process&&) noexcept;

    void startEngine() noexcept;
    void updateEngine (const Conditions&) noexcept;
    void followTapeSelection (bool dimmingTransition) noexcept;
    void processWithMeters (juce::AudioBuffer<double>&) noexcept;
    void processEngine (juce::AudioBuffer<double>&) noexcept;
    void keepUpLatency (juce::AudioBuffer<double>&) const noexcept;
    void handOverFromBypass (juce::AudioBuffer<double>&) noexcept;

    ParameterRouter& router;
    std::unique_ptr<Engine> engine;
    BlockDelayLine bypassDelay;
    LevelMeters meters;
    EngineReadings readings;
    TapeSelectionFade fade;
    juce::AudioBuffer<double> workBuffer, silence;
    int currentBlockSize = 0, mainInputChannels = 0;
    int bypassSamplesToFinish = 0;
    std::atomic<int> modulationDelaySamples { 0 };

    // Until a block has come since `prepare`, a change needs no fade.
    bool started = false;
    bool fadeIsHeard = true;
};

} // namespace q570
