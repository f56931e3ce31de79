/*
 * Replaces a share of the signal with a shaped form of itself: each path makes driven = level *
 * sample, shapes a copy, and adds trim * shaped - driven to the sample. The paths differ in where
 * the level comes from: process follows the shared ramp, processAtLevels a list, and
 * processSideBySide four ramps at rest. They meet in shape, which picks the curve and its trim.
 * The DC filters keep their state between calls and serve only the sine fold. The curves work in
 * floats, but the sum is made in double.
 */
#include "dsp/saturation/W_318.h"

#include "dsp/util/FastMath.h"
#include "dsp/util/Kernel.h"
#include "dsp/util/Loops.h"

#include <algorithm>
#include <cmath>

namespace q570
{

namespace
{

// Both setLevel and processAtLevels use this limit, and must agree on it for their results to
// match.
constexpr float bypassLevel = 0.0001f;
constexpr double levelRampSeconds = 0.6;
constexpr float softClipTrim = 0.63095737f; // -4 dB
constexpr float sineFoldTrim = 1.5848932f;  // +4 dB

/** The curves take each of their steps over all samples at once: a processor overlaps short steps far better. */
template <typename... Steps>
void applyInTurn (std::span<float> samples, Steps... steps) noexcept
{
    (std::ranges::transform (samples, samples.begin(), steps), ...);
}

void softClip (std::span<float> driven) noexcept
{
    // The cubic maps [-1, 1] onto itself and is flat at both ends, but turns back beyond them,
    // hence the clamp before it. Three passes steepen it: 0.5 goes to 0.688, 0.869 and then 0.975.
    const auto bend = [] (float x) { return x * (1.5f - 0.5f * x * x); };

    applyInTurn (driven, [=] (float x) { return bend (bend (bend (std::clamp (x, -1.0f, 1.0f)))); });
}

void sineFold (std::span<float> driven) noexcept
{
    using juce::square;
    // The offset, together with the even powers, makes the curve asymmetric, so silence does not
    // come out as 0: it runs through 0, -0.0998 and -0.198 to about -0.259.
    static constexpr float offset = 0.1f;

    // Only the first step wraps its angle, as the driven input has no bound here. A sine lies in
    // [-1, 1], so the later sines take arguments between -1.1 and 1.9.
    applyInTurn (
        driven, [] (float x) { return fastSin (wrapAngle (x)); },
        [] (float x) { return fastSin (square (square (square (x))) + x - offset); },
        [] (float x) { return fastSin (square (square (x)) + x - offset); },
        [] (float x) { return square (x) + x - offset; });
}

/** Runs driven samples, of which `shaped` holds a copy, through the curve; `removeOffset` takes the fold's DC away.
    Returns the trim at which the curve's output takes the place of the driven share of the signal.
*/
template <typename RemoveOffset>
float shape (W_318::Curve curve, std::span<float> shaped, RemoveOffset&& removeOffset) noexcept
{
    if (curve == W_318::Curve::sineFold)
    {
        sineFold (shaped);
        removeOffset (shaped);
        return sineFoldTrim;
    }

    // This curve is odd and turns silence into 0, so it has no offset to take away and leaves the
    // DC filters alone.
    softClip (shaped);
    return softClipTrim;
}

} // namespace

W_318::W_318 (const stk::DSPContext& contextToUse) noexcept : context (contextToUse)
{
    // Starting on the curve's offset for silence avoids a DC step.
    std::array silence { 0.0f };
    // One silent sample through the fold gives the value, about -0.259, at which the filters would
    // settle on silence.
    sineFold (silence);

    for (auto& filter : dcFilters)
        filter.reset (silence.front());
}

// The cut-off is the one shared by all saturators, so it may have been set through another
// instance. The context must already hold its sample rate, which tuneDcFilters reads here.
void W_318::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    tuneDcFilters (dcCutoff.load (std::memory_order_relaxed));
    levelRamp.reset (std::trunc (spec.sampleRate), levelRampSeconds);
}

void W_318::setLevel (float newLevel) noexcept
{
    // The negated comparison also catches NaN, which compares false with everything: it bypasses
    // the saturator instead of reaching the ramp.
    bypassed = ! (newLevel > bypassLevel);
    level = bypassed ? 0.0f : std::min (newLevel, 1.0f);
    // While the saturator is bypassed, process does not move the ramp, so the fade to 0 is not
    // played out: the signal is dry from the next call on.
    levelRamp.setTargetValue (level);
}

void W_318::setDcCutoff (float cutoffHz) noexcept
{
    // Relaxed order is enough, as no other data hangs on this value. Other saturators keep their
    // present tuning until they are prepared or given a cut-off themselves.
    dcCutoff.store (cutoffHz, std::memory_order_relaxed);
    tuneDcFilters (cutoffHz);
}

void W_318::skipSmoothing() noexcept
{
    levelRamp.setCurrentAndTargetValue (levelRamp.getTargetValue());
}

void W_318::process (std::span<double> samples, int channel) noexcept
{
    if (! bypassed)
        runExactKernel ([&] { processChunks (samples, channel); });
}

void W_318::process (juce::AudioBuffer<double>& block) noexcept
{
    // One kernel call takes all the channels.
    if (! bypassed)
        runExactKernel (
            [&]
            {
                // Each channel goes on along the ramp from where the one before it stopped: while
                // the level moves, channel 1 of a 512-sample block starts 512 steps after channel
                // 0.
                for (int channel = 0; channel < block.getNumChannels(); ++channel)
                    processChunks (samplesOf (block, channel), channel);
            });
}

void W_318::processChunks (std::span<double> samples, int channel) noexcept
{
    forEachChunk (samples.size(),
                  [&] (size_t start, size_t length) { processChunk (samples.subspan (start, length), channel); });
}

// With the soft clip at a level of 0.5, a sample of 0.8 gives a driven share of 0.4, which the
// curve takes to 0.921. The result is 0.8 + 0.631 * 0.921 - 0.4, or about 0.981.
void W_318::processChunk (std::span<double> samples, int channel) noexcept
{
    const auto length = static_cast<int> (samples.size());
    const auto driveBefore = static_cast<float> (levelRamp.getCurrentValue());
    // The ramp is read only at the ends of the chunk, with a straight line between them. The chunk
    // must not be empty, as its length divides here.
    const auto driveStep = (static_cast<float> (levelRamp.skip (length)) - driveBefore) / static_cast<float> (length);

    Chunk<float> driven, shaped;

    // Counting from 1 lands the last sample on the ramp's new value, where the next chunk takes
    // over: from 0.2 to 0.6 in four samples gives 0.3, 0.4, 0.5 and 0.6.
    for (int step = 1; step <= length; ++step)
    {
        const auto i = static_cast<size_t> (step - 1);
        shaped[i] = driven[i] = (driveBefore + driveStep * static_cast<float> (step)) * static_cast<float> (samples[i]);
    }

    const auto trim = shapeOnChannel ({ shaped.data(), samples.size() }, channel);

    // Taking the driven share away leaves the dry share.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += trim * shaped[i] - driven[i];
}

// Needs at least as many levels as samples. It reads neither the ramp nor the bypass state, so it
// also works on a saturator whose own level is 0.
void W_318::processAtLevels (std::span<double> samples, std::span<const float> levels, int channel) noexcept
{
    runExactKernel (
        [&]
        {
            forEachChunk (samples.size(),
                          [&] (size_t start, size_t length)
                          {
                              const auto chunk = samples.subspan (start, length);
                              const auto chunkLevels = levels.subspan (start, length);
                              const auto reaches = [] (float sampleLevel) { return sampleLevel > bypassLevel; };
                              Chunk<float> driven, shaped;

                              // When every level reaches the curve, the samples already lie side
                              // by side, and the gathering below can be left out.
                              if (std::ranges::all_of (chunkLevels, reaches))
                              {
                                  for (size_t i = 0; i < length; ++i)
                                      shaped[i] = driven[i] =
                                          std::min (chunkLevels[i], 1.0f) * static_cast<float> (chunk[i]);

                                  const auto trim = shapeOnChannel ({ shaped.data(), length }, channel);

                                  for (size_t i = 0; i < length; ++i)
                                      chunk[i] += trim * shaped[i] - driven[i];

                                  return;
                              }

                              // The samples that a level reaches, gathered, so that the DC filter steps only on them.
                              Chunk<size_t> reached;
                              // Levels of 0.5, 0 and 1.2 gather samples 0 and 2, driven by 0.5 and
                              // 1, and leave count at 2. Sample 1 is never written, so it keeps
                              // its exact value.
                              size_t count = 0;

                              for (size_t i = 0; i < length; ++i)
                              {
                                  if (reaches (chunkLevels[i]))
                                  {
                                      shaped[count] = driven[count] =
                                          std::min (chunkLevels[i], 1.0f) * static_cast<float> (chunk[i]);
                                      reached[count++] = i;
                                  }
                              }

                              const auto trim = shapeOnChannel ({ shaped.data(), count }, channel);

                              // Puts each result back at the index it was gathered from.
                              for (size_t k = 0; k < count; ++k)
                                  chunk[reached[k]] += trim * shaped[k] - driven[k];
                          });
        });
}

float W_318::shapeOnChannel (std::span<float> shaped, int channel) noexcept
{
    return shape (curve, shaped,
                  [&] (std::span<float> folded)
                  {
                      // A channel without a DC filter is still shaped, but keeps the fold's
                      // offset.
                      if (channel < maxChannels)
                          dcFilters[static_cast<size_t> (channel)].subtractFrom (folded);
                  });
}

bool W_318::canRunSideBySide (const Lanes& lanes) noexcept
{
#if Q570_GNU_EXTENSIONS
    // The joint pass makes one call to shape for all lanes, so they must share a curve. It also
    // reads each level just once and does not test for bypass, which is why a moving ramp or a
    // bypassed saturator rules it out.
    const auto firstCurve = lanes.saturators.front()->curve;
    const auto isSteady = [&] (const W_318* saturator)
    { return ! saturator->bypassed && ! saturator->levelRamp.isSmoothing() && saturator->curve == firstCurve; };

    return std::ranges::all_of (lanes.saturators, isSteady)
           && std::ranges::all_of (lanes.channels, [] (int channel) { return channel >= 0 && channel < maxChannels; });
#else
    // The side-by-side pass keeps its DC filters in one of GCC's vectors, as the bands' joint pass keeps its lanes.
    juce::ignoreUnused (lanes);
    return false;
#endif
}

// The length of frames must be a multiple of four, as whole frames are read. Sample n of signal k
// lies at 4 * n + k, so index 9 is sample 2 of signal 1.
void W_318::processSideBySide (std::span<double> frames, std::span<const Lanes> series) noexcept
{
#if Q570_GNU_EXTENSIONS
    runExactKernel (
        [&]
        {
            constexpr auto lanes = std::tuple_size_v<decltype (Lanes::saturators)>;
            using Frame = double __attribute__ ((vector_size (lanes * sizeof (double))));
            std::array<float, lanes * chunkSize> driven, scratch;
            const std::span shaped { scratch.data(), frames.size() };

            // Each set of lanes works on what the set before it left in frames, so the order of
            // the series matters.
            for (const auto& [saturators, channels] : series)
            {
                // A level that holds still drives every sample alike, as `processChunk` does with a step of 0.
                std::array<float, lanes> drive;
                std::array<OnePoleLP*, lanes> laneFilters;

                for (size_t lane = 0; lane < lanes; ++lane)
                {
                    // The ramp is read but not advanced, as a ramp at rest has nowhere to go.
                    drive[lane] = static_cast<float> (saturators[lane]->levelRamp.getCurrentValue());
                    // Each lane steps its own filter. Two lanes with the same saturator and
                    // channel would share one state, so such a pair must not occur.
                    laneFilters[lane] = &saturators[lane]->dcFilters[static_cast<size_t> (channels[lane])];
                }

                for (size_t frame = 0; frame < frames.size(); frame += lanes)
                    for (size_t lane = 0; lane < lanes; ++lane)
                        shaped[frame + lane] = driven[frame + lane] =
                            drive[lane] * static_cast<float> (frames[frame + lane]);

                const auto trim =
                    shape (saturators.front()->curve, shaped,
                           [&] (std::span<float> folded) { OnePoleLP::subtractFromEach<Frame> (laneFilters, folded); });

                for (size_t i = 0; i < frames.size(); ++i)
                    frames[i] += trim * shaped[i] - driven[i];
            }
        });
#else
    juce::ignoreUnused (frames, series);
#endif
}

// The divisor turns the context's rate into the one at which the filters step: 96000 Hz with a
// rateDivisor of 2 tunes them for 48000 Hz.
void W_318::tuneDcFilters (float cutoffHz) noexcept
{
    for (auto& filter : dcFilters)
        filter.setCutoff (cutoffHz, context.getSampleRate() / context.rateDivisor);
}

} // namespace q570
