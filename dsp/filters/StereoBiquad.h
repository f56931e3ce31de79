#pragma once

#include "dsp/util/Frame.h"

namespace q570
{

/** A first- or second-order section for each of two channels, in transposed direct form II. */
class StereoBiquad
{
public:
    /** { b0, b1, b2, a0, a1, a2 }, not yet divided by a0. */
    using Design = std::array<double, 6>;

    void setCoefficients (const Design& both) noexcept { setCoefficients (both, both); }

    void setCoefficients (const Design& left, const Design& right) noexcept
    {
        const auto scale = makeFrame (left[3] != 0.0 ? 1.0 / left[3] : 0.0, right[3] != 0.0 ? 1.0 / right[3] : 0.0);
        const auto normalised = [&] (size_t index) { return makeFrame (left[index], right[index]) * scale; };

        b0 = normalised (0);
        a1 = normalised (4);
        a2 = normalised (5);
        c1 = normalised (1) - a1 * b0;
        c2 = normalised (2) - a2 * b0;
    }

    void reset() noexcept { s1 = s2 = 0.0; }

    /** Whether nothing is still ringing in it. */
    bool isAtRest() const noexcept { return s1 == 0.0 && s2 == 0.0; }

    Frame tick (Frame input) noexcept
    {
        // The feedback of the output is written in terms of the input and the state, so as not to wait for it.
        const auto held = s1;
        s1 = (input * c1 + s2) - held * a1;
        s2 = input * c2 - held * a2;
        return input * b0 + held;
    }

#if Q570_GNU_EXTENSIONS
    /** Two sections side by side in four lanes, run as one. See `FramePair`. */
    struct Pair
    {
        Pair (const StereoBiquad& first, const StereoBiquad& second) noexcept
        {
            joinFrames (b0, first.b0, second.b0);
            joinFrames (c1, first.c1, second.c1);
            joinFrames (c2, first.c2, second.c2);
            joinFrames (a1, first.a1, second.a1);
            joinFrames (a2, first.a2, second.a2);
            joinFrames (s1, first.s1, second.s1);
            joinFrames (s2, first.s2, second.s2);
        }

        /** `tick` for both sections, in place. */
        void tick (FramePair& frames) noexcept
        {
            const auto held = s1;
            s1 = (frames * c1 + s2) - held * a1;
            s2 = frames * c2 - held * a2;
            frames = frames * b0 + held;
        }

        void storeState (StereoBiquad& first, StereoBiquad& second) const noexcept
        {
            first.s1 = halfOf (s1, 0);
            first.s2 = halfOf (s2, 0);
            second.s1 = halfOf (s1, 1);
            second.s2 = halfOf (s2, 1);
        }

        FramePair b0 {}, c1 {}, c2 {}, a1 {}, a2 {}, s1 {}, s2 {};
    };
#endif

    /** To be called after each block. */
    void snapToZero() noexcept
    {
        q570::snapToZero (s1);
        q570::snapToZero (s2);
    }

private:
    Frame b0 = 1.0, c1 = 0.0, c2 = 0.0, a1 = 0.0, a2 = 0.0;
    Frame s1 = 0.0, s2 = 0.0;
};

} // namespace q570
