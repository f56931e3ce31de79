/*
 * Runs two computations through the forms that a kernel can take and compares the results: a
 * recursive filter in double and a chain of approximations in float. The fused form may stray by
 * rounding from the baseline, while the wide form must give equal values. Where the processor
 * lacks the wide instructions, the comparison is skipped.
 */
#include "dsp/util/Kernel.h"
#include "dsp/filters/StereoBiquad.h"
#include "dsp/util/FastMath.h"

#include "tests/support/signals/Signals.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
// One fixed input for both helpers, so that two runs differ by their form alone.
const auto noise = toVector (whiteNoise (1.0, 20000));

/** A low-pass at 40 Hz, whose recursion carries each rounding for thousands of samples, run by `form`. */
std::vector<double> lowPassed (auto form)
{
    StereoBiquad biquad;
    biquad.setCoefficients (juce::dsp::IIR::ArrayCoefficients<double>::makeLowPass (48000.0, 40.0, 4.0));
    std::vector<double> output;
    output.reserve (noise.size());

    auto kernel = [&]
    {
        for (const auto sample : noise)
            output.push_back (channelOf (biquad.tick (makeFrame (sample, -sample)), 1));
    };

    form (kernel);
    return output;
}

std::vector<float> folded (auto form)
{
    std::vector<float> output (noise.size());

    auto kernel = [&]
    {
        for (size_t i = 0; i < noise.size(); ++i)
        {
            const auto x = static_cast<float> (noise[i]);
            // For x near 1 the angle comes near 4, beyond pi, so that the wrapping takes part as
            // well.
            output[i] = fastSin (wrapAngle (x * x * x + 3.0f * x)) + fastLog2 (x * x + 1.0f);
        }
    };

    form (kernel);
    return output;
}
} // namespace

#if Q570_WIDE_KERNELS
TEST (Kernel, EveryFormComputesTheSameValues)
{
    if (! hasWideInstructions())
        GTEST_SKIP() << "This processor runs only the baseline.";

    const auto baseline = [] (auto& kernel) { detail::runBaseline (kernel); };

    const auto exact = lowPassed (baseline);
    const auto fused = lowPassed ([] (auto& kernel) { detail::runFused (kernel); });
    // A fused multiply-add rounds once where a product and a sum round twice, and the recursion
    // carries the difference on. The tolerance is therefore measured against the loudest sample,
    // not against each one, which may be close to zero.
    const auto peak = *std::ranges::max_element (exact, {}, [] (double sample) { return std::abs (sample); });

    for (size_t i = 0; i < exact.size(); ++i)
        ASSERT_NEAR (fused[i], exact[i], 1.0e-12 * peak) << i;

    EXPECT_EQ (folded ([] (auto& kernel) { detail::runWide (kernel); }), folded (baseline));
}
#endif

TEST (Kernel, KeepsToTheBaselineWhileTheEnvironmentSaysSo)
{
    // An unset variable gives the empty default, and then there is nothing to check.
    if (juce::SystemStats::getEnvironmentVariable ("Q570_BASELINE", {}).isEmpty())
        GTEST_SKIP() << "Q570_BASELINE is not set.";

    EXPECT_FALSE (hasWideInstructions());
}

} // namespace q570::test
