/*
 * Delays a stereo signal in place through a ring of float pairs, gliding the delay towards a
 * separate target for every frame. `prepare` must size the ring before `process` indexes it. The
 * glide position and write index carry over between calls, so a stream split into other block
 * sizes follows the same path.
 */
#include "dsp/util/GlidingDelayLine.h"

#include "dsp/util/Interpolation.h"
#include "dsp/util/Kernel.h"

#include <algorithm>
#include <cmath>

namespace q570
{

void GlidingDelayLine::prepare (const juce::dsp::ProcessSpec& spec, double maximumSeconds)
{
    samplesPerMs = spec.sampleRate / 1000.0;
    buffer.resize (static_cast<size_t> (spec.sampleRate * maximumSeconds) + 1);
    longestDelay = static_cast<float> (buffer.size() - 1);
    // A ring that has become shorter could otherwise leave an old delay reaching past its end.
    targetDelay = std::min (targetDelay, longestDelay);
    currentDelay = std::min (currentDelay, longestDelay);
    clear();
}

void GlidingDelayLine::setGlideAmount (float amount) noexcept
{
    // Linear in `amount`: 50 gives 0.00101 - 0.000505 = 0.000505. The fraction is per sample, so a
    // higher sample rate glides faster.
    glideCoefficient = 0.00101f - (amount * 0.0009900001f / 100.0f + 1.0e-5f);
}

void GlidingDelayLine::clear() noexcept
{
    std::fill (buffer.begin(), buffer.end(), Slot {});
    writeIndex = 0;
}

void GlidingDelayLine::process (std::span<double> left,
                                std::span<double> right,
                                std::span<const float> targets) noexcept
{
    // Within the kernel, so that its locals stay in registers.
    runExactKernel (
        [&]
        {
            constexpr float snapDistance = 1.0e-5f;
            auto delay = currentDelay;
            auto newest = writeIndex;

            const auto slotAgo = [&] (size_t age)
            { return buffer[age <= newest ? newest - age : newest + buffer.size() - age]; };

            for (size_t i = 0; i < targets.size(); ++i)
            {
                // Stored before either output is written, as mono passes the same samples twice; a
                // delay of 0 reads this very frame.
                buffer[newest] = { static_cast<float> (left[i]), static_cast<float> (right[i]) };
                delay = lerp (delay, targets[i], glideCoefficient);

                if (std::abs (targets[i] - delay) < snapDistance) [[unlikely]]
                    delay = targets[i];

                const auto whole = static_cast<int> (delay);
                const auto fraction = delay - static_cast<float> (whole);
                // At the longest delay `older` wraps round to the newest slot, but the fraction is
                // then 0.
                const auto newer = slotAgo (static_cast<size_t> (whole)),
                           older = slotAgo (static_cast<size_t> (whole) + 1);
                left[i] = lerp (newer.left, older.left, fraction);
                right[i] = lerp (newer.right, older.right, fraction);

                if (++newest == buffer.size())
                    newest = 0;
            }

            currentDelay = delay;
            writeIndex = newest;
        });
}

} // namespace q570
