#pragma once

#include <vector>

namespace q570
{

/** The running mean of the last few frame levels, in dB. It starts full of 0 dB.

    A frame that is still filling can take its share of the mean, in place of as much of the oldest frame, so that
    the mean spans the same time however the frames arrive.
*/
class LevelWindow
{
public:
    void prepare (int length);
    void reset() noexcept;

    /** Drops the oldest level for this one and returns the new mean. */
    float push (float level) noexcept;

    /** The mean with `share` (0 to 1) of the oldest frame given over to a frame of `partialLevel`. */
    float getMean (float partialLevel = 0.0f, float share = 0.0f) const noexcept;

private:
    std::vector<float> levels = std::vector<float> (1);
    std::size_t oldest = 0;
    double sum = 0.0;
};

} // namespace q570
