/*
 * Measures a second-order low-pass or high-pass whose cutoff glides block by block from 100 Hz to
 * its target. The filter adds itself to a cascade over the block, and each measurement is one such
 * block.
 */
#include "dsp/effects/GlidingCutFilter.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
using Type = GlidingCutFilter::Type;
const auto spec = makeSpec (44100.0, 2 * 44100);

/** Measures within one long block, so that the glide moves a single step. */
double gainDb (GlidingCutFilter& filter, double frequencyHz)
{
    return gainAtDb (frequencyHz, spec,
                     [&] (Signal& block)
                     {
                         FilterCascade cascade (block);
                         filter.addTo (cascade);
                     });
}
} // namespace

TEST (GlidingCutFilter, IsAButterworthFilterWithinItsLimits)
{
    // An octave past the cutoff the loss is 10 log10 (1 + 2^4) = 12.30 dB. A cutoff of 30 kHz is
    // held to 0.45 * 44100 = 19845 Hz.
    const struct
    {
        Type type;
        double cutoffHz, frequencyHz, expectedDb;
    } cases[] {
        { Type::lowPass, 200.0, 200.0, -3.01 },     { Type::lowPass, 200.0, 400.0, -12.30 },
        { Type::highPass, 200.0, 100.0, -12.30 },   { Type::highPass, 0.0, 100.0, 0.0 },
        { Type::lowPass, 30000.0, 19845.0, -3.01 },
    };

    for (const auto& [type, cutoffHz, frequencyHz, expectedDb] : cases)
    {
        GlidingCutFilter filter { type, cutoffHz };
        filter.prepare (spec);
        filter.skipSmoothing();

        EXPECT_NEAR (gainDb (filter, frequencyHz), expectedDb, 0.02) << cutoffHz << " at " << frequencyHz;
    }
}

TEST (GlidingCutFilter, CoversATenthOfTheWayFromAHundredHertzWithEachBlock)
{
    GlidingCutFilter filter { Type::lowPass, 1100.0 };
    filter.prepare (spec);

    // Each block covers a tenth of what is left: 100 + 100 = 200, 200 + 90 = 290 and 290 + 81 =
    // 371 Hz. The order of the measurements therefore matters.
    for (const auto cutoffHz : { 200.0, 290.0, 371.0 })
        EXPECT_NEAR (gainDb (filter, cutoffHz), -3.01, 0.01);
}

} // namespace q570::test
