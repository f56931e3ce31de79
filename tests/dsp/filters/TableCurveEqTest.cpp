/*
 * Checks the response of TableCurveEq as a sum of three analogue peaks in dB: a small fixed one at
 * 11.2 Hz, the main one, whose gain and Q come from the gain index, and a refill at the same
 * centre that makes up for part of a cut. The main peak glides while blocks are processed, but the
 * refill takes its new frequency and Q only at an update, so tests either skip the smoothing or
 * run blocks and then update.
 */
#include "dsp/filters/TableCurveEq.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
using QMode = TableCurveEq::QMode;

constexpr float centreHz = 200.0f;

double analoguePeakDb (double hz, double peakHz, double q, double gainDb)
{
    // Half the gain in dB goes into the numerator and half into the denominator, so at the peak,
    // where 1 - w * w is 0, the ratio is a * a, the whole gain.
    const auto w = hz / peakHz, a = fromDb (gainDb / 2.0);
    return toDb (std::hypot (1.0 - w * w, w * a / q) / std::hypot (1.0 - w * w, w / (a * q)));
}

double responseDb (TableCurveEq eq, double hz, int channel = 0)
{
    return gainAtDb (
        hz, makeSpec(), [&] (Signal& block) { eq.process (block); }, 0.1, channel);
}

// The centre is split into a base of 190 and an offset of 10. The smoothing is left to the caller,
// as one test needs the glide.
TableCurveEq makeEq (float gainIndex, QMode mode = QMode::medium, float gainOffset = 0.0f)
{
    TableCurveEq eq;
    eq.prepare (makeSpec());
    eq.setBaseFrequency (centreHz - 10.0f);
    eq.setFrequencyOffset (10.0f);
    eq.setQMode (mode);
    eq.setGainIndex (gainIndex);
    eq.setGainOffset (gainOffset);
    return eq;
}
} // namespace

TEST (TableCurveEq, FollowsItsTablesAndRefillsOnlyCuts)
{
    // Bends the medium Q between its values at steps 0 and 12. Step 9.5 gives 0.27, and so a Q of
    // 0.85 + 2.245 * 0.27 = 1.457.
    const auto bend = [] (double step) { return std::pow (step / 12.0, 5.6); };

    const struct
    {
        float index;
        QMode mode;
        float offsetDb;
        // An index of 40 acts as 12. The refill grows with the cut that the index gives, up to 1.2
        // at step -12; an offset of -5 dB at index 0 gets none.
        double gainDb, q, compensation;
    } cases[] = {
        { 12.0f, QMode::narrow, 0.0f, 8.88714, 5.001, 1.0 },
        { 40.0f, QMode::wide, 0.0f, 8.88714, 1.913, 1.0 },
        { 9.5f, QMode::medium, 1.0f, 7.09412, 0.85 + (3.095 - 0.85) * bend (9.5), 1.0 },
        { 0.0f, QMode::wide, -5.0f, -5.0, 0.84945, 1.0 },
        { -2.0f, QMode::medium, 0.0f, -0.422244, 1.3745 + (3.239 - 1.3745) * bend (2.0),
          1.0 + 0.2 * 0.422244 / 8.95881 },
        { -12.0f, QMode::narrow, 0.0f, -8.95881, 5.241, 1.2 },
    };

    for (const auto& [index, mode, offsetDb, gainDb, q, compensation] : cases)
    {
        auto eq = makeEq (index, mode, offsetDb);
        eq.skipSmoothing();

        for (const auto hz : { 12.0, 180.0, 200.0 })
            EXPECT_NEAR (responseDb (eq, hz),
                         analoguePeakDb (hz, 11.2, 0.51, 0.07) + analoguePeakDb (hz, centreHz, q + 0.17, gainDb)
                             + analoguePeakDb (hz, centreHz, 2.0 * (q + 0.17), toDb (compensation)),
                         0.002)
                << "step " << index << " at " << hz << " Hz";
    }
}

TEST (TableCurveEq, OffsetsScaleEachSide)
{
    auto eq = makeEq (12.0f);
    // The left side moves to 220 Hz with 1.1 times the gain, the right side to 160 Hz with 0.8
    // times.
    eq.update (0.1f, -0.2f);
    eq.skipSmoothing();

    EXPECT_NEAR (responseDb (eq, 1.1 * centreHz, 0), 8.88714 + toDb (1.1), 0.002);
    EXPECT_NEAR (responseDb (eq, 0.8 * centreHz, 1), 8.88714 + toDb (0.8), 0.002);
}

TEST (TableCurveEq, TheRefillCatchesUpWithAGlideAtTheNextUpdate)
{
    auto eq = makeEq (-12.0f);
    processInBlocks (constant (0.0, 12), 1, [&] (Signal& block) { eq.process (block); });

    // Still at a filter's initial frequency and Q.
    EXPECT_NEAR (responseDb (eq, centreHz), -8.95881 + analoguePeakDb (centreHz, 100.0, 1.414, toDb (1.2)), 0.002);

    // The measurement above ran on a copy, so this filter still stands where its twelve blocks
    // left it.
    eq.update();
    EXPECT_NEAR (responseDb (eq, centreHz), -8.95881 + toDb (1.2), 0.002);
}

} // namespace q570::test
