#pragma once

#include "dsp/stk/DSPContext.h"
#include "dsp/stk/OnePoleLP.h"
#include "dsp/util/Buffers.h"
#include "dsp/util/LinearRamp.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>

namespace q570
{

/** The waveshaping saturator: one level both drives the signal into a curve and takes the dry signal away.

    It also works unprepared. Level changes then take effect at once, and the DC filters stand still until
    `setDcCutoff` is called.
*/
class W_318
{
public:
    enum class Curve
    {
        softClip = 0, ///< Symmetric, with odd harmonics only and a ceiling of -4 dB.
        sineFold = 1  ///< Asymmetric, with even harmonics too. Its offset is filtered out.
    };

    /** The DC cut-off in Hz that `prepare` uses: the one last given to any saturator in the process. */
    static inline std::atomic<float> dcCutoff { 3.0f };

    explicit W_318 (const stk::DSPContext&) noexcept;

    /** From here on a level change takes 0.6 s. The DC filters follow the context's rate, not the spec's. */
    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** 1 and above give the pure curve; 0.0001 and below bypass the saturator at once. */
    void setLevel (float newLevel) noexcept;
    float getLevel() const noexcept { return level; }

    void setCurve (Curve newCurve) noexcept { curve = newCurve; }

    /** Sets this saturator's DC filters, and `dcCutoff`. */
    void setDcCutoff (float cutoffHz) noexcept;

    void skipSmoothing() noexcept;

    bool isBypassed() const noexcept { return bypassed; }

    /** The channels share one level ramp, which moves a step with every sample. */
    void process (std::span<double> samples, int channel) noexcept;
    void processSample (double& sample, int channel) noexcept { process ({ &sample, 1 }, channel); }

    /** One channel after the other. */
    void process (juce::AudioBuffer<double>&) noexcept;

    /** Runs each sample as `setLevel` with its own level, then `processSample`, would, to within the rounding of the DC
        filter, though the saturator keeps its own level: a level of 0.0001 or less passes its sample untouched, and
        the DC filter does not step for it.
    */
    void processAtLevels (std::span<double> samples, std::span<const float> levels, int channel) noexcept;

    /** Four saturators side by side: lane k of samples that interleave four signals goes through `saturators[k]`, on
        `channels[k]`. One saturator may serve several lanes, each on its own channel.
    */
    struct Lanes
    {
        std::array<W_318*, 4> saturators;
        std::array<int, 4> channels;
    };

    /** Whether `processSideBySide` can take these lanes: each saturator runs at a level that holds still, on a channel
        with a DC filter, and all of them have the first one's curve. Each lane then gets the very bits that `process`
        would give its signal.
    */
    static bool canRunSideBySide (const Lanes&) noexcept;

    /** Runs `frames`, which interleave four signals and hold at most a `Chunk` of samples of each, through one set of
        lanes after the other. Every set must pass `canRunSideBySide`.
    */
    static void processSideBySide (std::span<double> frames, std::span<const Lanes> series) noexcept;

private:
    void tuneDcFilters (float cutoffHz) noexcept;
    /** These run inside a kernel. */
    void processChunks (std::span<double>, int channel) noexcept;
    void processChunk (std::span<double>, int channel) noexcept;
    /** Runs at most a `Chunk` of driven samples through the curve, and returns its trim. */
    float shapeOnChannel (std::span<float> shaped, int channel) noexcept;

    const stk::DSPContext& context;
    float level = 0.5f;
    bool bypassed = true;
    Curve curve = Curve::softClip;
    std::array<OnePoleLP, maxChannels> dcFilters;
    LinearRamp<double> levelRamp;
};

} // namespace q570
