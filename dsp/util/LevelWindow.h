#pragma once

#include <vector>

namespace q570
{

/** The running mean of the last few block levels, in dB. It starts full of 0 dB. */
class LevelWindow
{
public:
    void prepare (int length);
    void reset() noexcept;

    /** Drops the oldest level for this one and returns the new mean. */
    float push (float level) noexcept;

private:
    std::vector<float> levels = std::vector<float> (1);
    std::size_t oldest = 0;
    double sum = 0.0;
};

} // namespace q570
