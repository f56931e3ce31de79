#pragma once

#include "dsp/util/Buffers.h"
#include "dsp/util/Kernel.h"

#include <array>
#include <cstring>

namespace q570
{

/** A left and a right value side by side in one register, so that a stereo recursion costs what a mono one does. */
using Frame = juce::dsp::SIMDRegister<double>;

inline Frame makeFrame (double left, double right) noexcept
{
    alignas (Frame) const std::array<double, Frame::size()> lanes { left, right };
    return Frame::fromRawArray (lanes.data());
}

inline double channelOf (Frame frame, int channel) noexcept
{
    return frame.get (static_cast<size_t> (channel));
}

inline void setChannel (Frame& frame, int channel, double value) noexcept
{
    frame.set (static_cast<size_t> (channel), value);
}

#if Q570_GNU_EXTENSIONS
/** Two frames side by side in four lanes, for a kernel that runs two stereo recursions as one: the first frame in
    lanes 0 and 1, the second in lanes 2 and 3. It goes by reference, as by value its passing would depend on the
    kernel's instructions.
*/
using FramePair = double __attribute__ ((vector_size (4 * sizeof (double))));

inline void joinFrames (FramePair& pair, Frame first, Frame second) noexcept
{
    const std::array lanes { channelOf (first, 0), channelOf (first, 1), channelOf (second, 0), channelOf (second, 1) };
    static_assert (sizeof (pair) == sizeof (lanes));
    std::memcpy (&pair, lanes.data(), sizeof (pair));
}

/** The first frame of `pair`, or for `half` 1 the second. */
inline Frame halfOf (const FramePair& pair, int half) noexcept
{
    return makeFrame (pair[2 * half], pair[2 * half + 1]);
}
#endif

/** Where a pass writes its frames: into the first two channels of a block, or into the one channel of a mono block,
    which takes the left lane. */
struct FrameWriter
{
    explicit FrameWriter (juce::AudioBuffer<double>& block) noexcept
        : left (samplesOf (block, 0)),
          right (samplesOf (block, rightChannelOf (block)))
    {
    }

    void write (size_t i, Frame frame) const noexcept
    {
        right[i] = channelOf (frame, 1);
        left[i] = channelOf (frame, 0);
    }

    std::span<double> left, right;
};

/** Ends the tail of a recursion's state, once it is below 1e-8. */
inline void snapToZero (Frame& state) noexcept
{
    state &= Frame::greaterThan (Frame::abs (state), 1.0e-8f);
}

/** Runs the first two channels of `input` through `stages` in series, all in one pass, into `output`.

    A stage is a small copyable object with `Frame tick (Frame)`. A recursion has to wait for its own last result, and
    in one pass each stage works while the others wait. Mono goes down both lanes, and the left one is kept.
*/
template <typename... Stages>
void processFrames (const juce::AudioBuffer<double>& input,
                    juce::AudioBuffer<double>& output,
                    Stages&... stages) noexcept
{
    const auto leftIn = samplesOf (input, 0), rightIn = samplesOf (input, rightChannelOf (input));
    const FrameWriter out (output);

    // The compiler can keep copies in registers, as it knows that no sample overlaps them.
    runFusedKernel (
        [&] (Stages... copies)
        {
            for (size_t i = 0; i < leftIn.size(); ++i)
            {
                auto frame = makeFrame (leftIn[i], rightIn[i]);
                ((frame = copies.tick (frame)), ...);
                out.write (i, frame);
            }

            ((stages = copies), ...);
        },
        stages...);
}

} // namespace q570
