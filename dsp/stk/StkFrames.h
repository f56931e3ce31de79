#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace q570::stk
{

/** A buffer of interleaved frames, which starts at zero. */
class StkFrames
{
public:
    explicit StkFrames (std::size_t numFrames = 0, unsigned int numChannels = 1)
        : samples (numFrames * numChannels),
          channelCount (numChannels)
    {
    }

    /** Makes this one channel of `numFrames` frames. The storage never shrinks. */
    void resize (std::size_t numFrames)
    {
        samples.resize (numFrames);
        channelCount = 1;
    }

    void resize (std::size_t numFrames, double value)
    {
        resize (numFrames);
        fill (value);
    }

    void fill (double value) noexcept { std::fill (samples.begin(), samples.end(), value); }

    std::size_t size() const noexcept { return samples.size(); }
    std::size_t frames() const noexcept { return size() / channelCount; }
    unsigned int channels() const noexcept { return channelCount; }

    double& operator[] (std::size_t index) noexcept { return samples[index]; }
    double operator[] (std::size_t index) const noexcept { return samples[index]; }

    /** Replaces each sample of one channel, in order, by what `function` makes of it. */
    template <typename Function>
    void transformChannel (unsigned int channel, Function function) noexcept
    {
        for (std::size_t index = channel; index < size(); index += channelCount)
            samples[index] = function (samples[index]);
    }

private:
    std::vector<double> samples;
    unsigned int channelCount;
};

} // namespace q570::stk
