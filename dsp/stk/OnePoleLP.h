#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace q570
{

/** The pole of a first-order filter with the given cut-off. */
inline double poleForCutoff (double cutoffHz, double sampleRate) noexcept
{
    return std::exp (-2.0 * std::numbers::pi * cutoffHz / sampleRate);
}

/** A first-order low-pass. Until it is given a cut-off it holds its state, whatever the input. */
class OnePoleLP
{
public:
    OnePoleLP() = default;
    explicit OnePoleLP (double initialPole) noexcept : pole (initialPole) {}

    void setCutoff (double cutoffHz, double sampleRate) noexcept { pole = poleForCutoff (cutoffHz, sampleRate); }

    /** Puts the filter at rest on `value`. */
    void reset (double value = 0.0) noexcept { state = value; }

    double tick (double input) noexcept
    {
        state = (1.0 - pole) * input + pole * state;
        return state;
    }

    /** Ticks through the samples and takes each result away from its sample, which leaves the high-passed signal. */
    void subtractFrom (std::span<float> samples) noexcept
    {
        const auto weight = 1.0 - pole, poleSquared = pole * pole;
        auto lowEnd = state;

        // Two steps at a time, so that the recursion is waited for half as often.
        for (; samples.size() >= 2; samples = samples.subspan (2))
        {
            const double first = samples[0], second = samples[1];
            samples[0] = static_cast<float> (pole * (first - lowEnd));
            lowEnd = poleSquared * lowEnd + weight * (pole * first + second);
            samples[1] = static_cast<float> (second - lowEnd);
        }

        state = lowEnd;

        for (auto& last : samples)
            last = static_cast<float> (last - tick (last));
    }

    /** `subtractFrom` for filters side by side, one in each lane of `Vector`, a vector of doubles: `samples` interleave
        their signals, frame after frame, and each filter's lane gets the very bits that its own `subtractFrom` would
        give it.
    */
    template <typename Vector, std::size_t lanes>
    static void subtractFromEach (const std::array<OnePoleLP*, lanes>& filters, std::span<float> samples) noexcept
    {
        Vector pole, weight, poleSquared, lowEnd;

        for (std::size_t lane = 0; lane < lanes; ++lane)
        {
            pole[lane] = filters[lane]->pole;
            weight[lane] = 1.0 - pole[lane];
            poleSquared[lane] = pole[lane] * pole[lane];
            lowEnd[lane] = filters[lane]->state;
        }

        for (; samples.size() >= 2 * lanes; samples = samples.subspan (2 * lanes))
        {
            Vector first, second;

            for (std::size_t lane = 0; lane < lanes; ++lane)
            {
                first[lane] = samples[lane];
                second[lane] = samples[lanes + lane];
            }

            const Vector lowered = pole * (first - lowEnd);
            lowEnd = poleSquared * lowEnd + weight * (pole * first + second);
            const Vector raised = second - lowEnd;

            for (std::size_t lane = 0; lane < lanes; ++lane)
            {
                samples[lane] = static_cast<float> (lowered[lane]);
                samples[lanes + lane] = static_cast<float> (raised[lane]);
            }
        }

        for (std::size_t lane = 0; lane < lanes; ++lane)
        {
            filters[lane]->state = lowEnd[lane];

            for (std::size_t last = lane; last < samples.size(); last += lanes)
                samples[last] = static_cast<float> (samples[last] - filters[lane]->tick (samples[last]));
        }
    }

private:
    double pole = 1.0;
    double state = 0.0;
};

} // namespace q570
