/*
 * Tests a saturator that blends a soft clip or a sine fold with the dry signal, against separate
 * reference versions of both curves. Its level can come from setLevel(), which ramps once the
 * saturator is prepared, or from an array with one level for each sample. The fold is followed by
 * a DC filter on channels 0 and 1, whose cut-off is shared by the whole process and whose state
 * runs on from block to block. The four-lane pass must match saturators run alone, and is allowed
 * only when canRunSideBySide() agrees.
 */
#include "dsp/saturation/W_318.h"
#include "dsp/util/Kernel.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

namespace q570::test
{

namespace
{
using Curve = W_318::Curve;

// What the fold's formula gives for an input of 0. Taking it away makes silence fold to silence.
constexpr double foldOffset = -0.2590427;

double outputFor (W_318& saturator, double sample, int channel = 0)
{
    saturator.processSample (sample, channel);
    return sample;
}

double softClip (double x)
{
    // Maps -1 to -1 and 1 to 1 with a slope of 1.5 at 0, so three passes give a quiet signal a
    // gain of 1.5^3 = 3.375 before the -4 dB.
    const auto pass = [] (double s) { return 1.5 * s - 0.5 * s * s * s; };
    return fromDb (-4.0) * pass (pass (pass (x)));
}

double sineFold (double x)
{
    const auto a = std::sin (x);
    const auto b = std::sin (std::pow (a, 8.0) + a - 0.1);
    const auto e = std::sin (std::pow (b, 4.0) + b - 0.1);
    return fromDb (4.0) * (e * e + e - 0.1 - foldOffset);
}
} // namespace

TEST (W_318, BlendsItsCurveWithTheDrySignalByItsLevel)
{
    // The curve gets the input times the level, and the dry part is the input times the rest: 0.8
    // at level 0.25 gives softClip (0.2) + 0.6. Levels are held between 0 and 1, and the soft
    // clip's input between -1 and 1. A level of 0.0001 still bypasses, while 0.00011 does not.
    const struct
    {
        Curve curve;
        float level;
        double input, output;
    } cases[] {
        { Curve::softClip, 1.0f, 0.5, softClip (0.5) },
        { Curve::softClip, 3.0f, -0.1, softClip (-0.1) },
        { Curve::softClip, 1.0f, -7.0, -fromDb (-4.0) },
        { Curve::softClip, 0.25f, 0.8, softClip (0.2) + 0.6 },
        { Curve::softClip, 0.00011f, 1.0, softClip (0.00011) + 0.99989 },
        { Curve::softClip, 0.0001f, 1.0, 1.0 },
        { Curve::sineFold, -1.0f, 1.0, 1.0 },
        { Curve::sineFold, 1.0f, 0.9, sineFold (0.9) },
        { Curve::sineFold, 0.5f, -2.0, sineFold (-1.0) - 1.0 },
    };

    for (const auto& [curve, level, input, output] : cases)
    {
        const stk::DSPContext context;
        W_318 saturator { context };
        saturator.setCurve (curve);
        saturator.setLevel (level);

        EXPECT_NEAR (outputFor (saturator, input), output, 1.0e-6) << input << " at level " << level;
    }
}

TEST (W_318, FoldsSilenceToSilenceFromTheFirstSample)
{
    const stk::DSPContext context;
    W_318 saturator { context };
    saturator.setCurve (Curve::sineFold);
    saturator.setLevel (0.5f);

    // Exactly 0 on the first sample, so the DC filter must start as if it had long been settled on
    // silence.
    EXPECT_EQ (outputFor (saturator, 0.0, 0), 0.0);
    EXPECT_EQ (outputFor (saturator, 0.0, 1), 0.0);
    // Channel 2 has no DC filter, so the raw offset of the fold comes through, about -0.41.
    EXPECT_NEAR (outputFor (saturator, 0.0, 2), fromDb (4.0) * foldOffset, 1.0e-6);
}

TEST (W_318, RemovesDcForEachChannelAtTheCutoffLastSetInTheProcess)
{
    stk::DSPContext context;
    context.setSampleRate (48000.0);
    context.rateDivisor = 2;
    // Set through a temporary saturator, which shows that the cut-off outlives the object and
    // reaches the next one.
    W_318 { context }.setDcCutoff (10.0f);

    W_318 saturator { context };
    saturator.setCurve (Curve::sineFold);
    saturator.setLevel (1.0f);
    saturator.prepare (makeSpec (96000.0));
    auto block = constant (0.5, 480, 2);

    saturator.process (block);

    // The filter runs at the context's rate over its divisor, 48000 / 2 = 24000 Hz, and not at the
    // 96000 Hz passed to prepare(). After 480 samples exp (-1.257) = 0.285 of the offset is left.
    for (const auto channel : { 0, 1 })
        EXPECT_NEAR (block.getSample (channel, 479),
                     sineFold (0.5) * std::exp (-2.0 * std::numbers::pi * 10.0 * 480.0 / 24000.0), 1.0e-6);
}

TEST (W_318, OncePreparedRampsItsLevelButBypassesAtOnce)
{
    const stk::DSPContext context;
    W_318 saturator { context };
    saturator.prepare (makeSpec (1000.0));
    saturator.setLevel (1.0f);
    auto block = constant (0.5, 300);

    saturator.process (block);
    // After 300 samples the ramp stands at 0.5, so half of the 0.5 goes through the curve and half
    // stays dry.
    EXPECT_NEAR (block.getSample (0, 299), softClip (0.25) + 0.25, 1.0e-6);

    saturator.setLevel (0.0f);
    EXPECT_EQ (outputFor (saturator, 0.5), 0.5);

    saturator.setLevel (1.0f);
    // The bypass did not move the ramp: it goes on from 0.5, and the tolerance leaves room for one
    // more step.
    EXPECT_NEAR (outputFor (saturator, 0.5), softClip (0.25) + 0.25, 1.0e-3);

    saturator.skipSmoothing();
    EXPECT_NEAR (outputFor (saturator, 0.5), softClip (0.5), 1.0e-6);
}

// Only compilers with GCC's vectors have the side-by-side pass; elsewhere its callers run a lane at a time.
#if Q570_GNU_EXTENSIONS
TEST (W_318, SideBySideGivesEachLaneTheBitsOfItsSaturatorAlone)
{
    stk::DSPContext context;
    context.setSampleRate (48000.0);

    // Two copies of one series, soft into fold: one runs side by side, the other a lane at a time.
    struct Series
    {
        explicit Series (const stk::DSPContext& c)
            : soft { W_318 { c }, W_318 { c } },
              fold { W_318 { c }, W_318 { c } }
        {
            for (size_t i = 0; i < 2; ++i)
            {
                fold[i].setCurve (Curve::sineFold);
                fold[i].setDcCutoff (20.0f);
                // The saturators are not prepared, so levels take hold at once and are steady, as
                // the side-by-side pass requires.
                soft[i].setLevel (i == 0 ? 0.3f : 1.0f);
                fold[i].setLevel (i == 0 ? 0.6f : 0.9f);
            }
        }

        std::array<W_318, 2> soft, fold;
    } joined { context }, alone { context };

    // Lanes 0 and 1 are the two channels of the first saturator, and lanes 2 and 3 those of the
    // second.
    const std::array channels { 0, 1, 0, 1 };
    const std::array lanes {
        W_318::Lanes { { &joined.soft[0], &joined.soft[0], &joined.soft[1], &joined.soft[1] }, channels },
        W_318::Lanes { { &joined.fold[0], &joined.fold[0], &joined.fold[1], &joined.fold[1] }, channels }
    };
    ASSERT_TRUE (std::ranges::all_of (lanes, &W_318::canRunSideBySide));

    // Driven hard, in chunks of odd and even lengths so that the DC filters carry their state across.
    const auto input = scaled (whiteNoise (1.0, 132, 2), 3.0);
    int start = 0;

    for (const auto length : { 61, 64, 7 })
    {
        std::vector<double> frames;

        // Interleaves the lanes: sample i of a lane lies at 4 * i + lane. The lanes of one
        // saturator share its input channel.
        for (int i = start; i < start + length; ++i)
            for (const auto lane : { 0, 1, 2, 3 })
                frames.push_back (input.getSample (channels[static_cast<size_t> (lane)], i));

        W_318::processSideBySide (frames, lanes);

        for (const auto lane : { 0, 1, 2, 3 })
        {
            const auto channel = channels[static_cast<size_t> (lane)];
            const auto pair = static_cast<size_t> (lane / 2);
            auto signal = toVector (slice (input, start, length), channel);
            // Runs the same stretch of input as the joined pass, soft before fold, so that both
            // series meet the same chunk borders.
            alone.soft[pair].process (signal, channel);
            alone.fold[pair].process (signal, channel);

            for (int i = 0; i < length; ++i)
                ASSERT_EQ (frames[static_cast<size_t> (4 * i + lane)], signal[static_cast<size_t> (i)])
                    << "lane " << lane << ", sample " << start + i;
        }

        start += length;
    }
}

TEST (W_318, ALevelForEachSampleActsAsSettingItBeforeTheSample)
{
    stk::DSPContext context;
    context.setSampleRate (48000.0);
    const auto input = scaled (whiteNoise (1.0, 200, 1), 3.0);

    // Bypassing, clamped, low and high levels, in runs of odd lengths so that the DC filter carries its state across.
    constexpr std::array kinds { 0.0001f, 0.00011f, 0.3f, 0.8f, 2.0f, -1.0f, 0.6f };
    std::vector<float> levels (static_cast<size_t> (input.getNumSamples()));

    // Holds each level for three samples, so the seven kinds repeat every 21 samples.
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = kinds[i / 3 % kinds.size()];

    // Covers the fold with its DC filter, the fold on a channel without one, and the soft clip.
    for (const auto& [curve, channel] :
         { std::pair { Curve::sineFold, 0 }, { Curve::sineFold, 2 }, { Curve::softClip, 1 } })
    {
        W_318 atLevels { context }, setEachTime { context };

        for (auto* saturator : { &atLevels, &setEachTime })
        {
            saturator->setCurve (curve);
            saturator->setDcCutoff (20.0f);
        }

        atLevels.setLevel (0.5f);
        auto signal = toVector (input, 0);
        atLevels.processAtLevels (signal, levels, channel);
        // The levels in the array must not replace the saturator's own.
        EXPECT_EQ (atLevels.getLevel(), 0.5f);

        for (size_t i = 0; i < signal.size(); ++i)
        {
            // This saturator is never prepared, so the new level holds for the very next sample
            // instead of ramping.
            setEachTime.setLevel (levels[i]);
            const auto expected = outputFor (setEachTime, input.getSample (0, static_cast<int> (i)), channel);

            // A bypassed sample is passed on untouched, so here the match must be exact.
            if (levels[i] <= 0.0001f)
                ASSERT_EQ (signal[i], expected) << i;
            else // The DC filter rounds its own way over a run of samples.
                ASSERT_NEAR (signal[i], expected, 1.0e-6) << i;
        }
    }
}

TEST (W_318, RunsSideBySideOnlyWithSteadyLevelsOneCurveAndDcFilters)
{
    const stk::DSPContext context;
    W_318 soft { context }, gliding { context }, bypassed { context }, fold { context };
    soft.setLevel (0.5f);
    fold.setLevel (0.5f);
    fold.setCurve (Curve::sineFold);
    gliding.prepare (makeSpec (1000.0));
    gliding.setLevel (0.5f);
    bypassed.setLevel (0.0f);

    // Puts one saturator on all four lanes and lets the last lane's channel vary, so that each
    // refusal below has a single cause.
    const auto lanesOf = [] (W_318& other, int channel = 0) {
        return W_318::Lanes { { &other, &other, &other, &other }, { 0, 1, 0, channel } };
    };

    EXPECT_TRUE (W_318::canRunSideBySide (lanesOf (soft)));
    EXPECT_FALSE (W_318::canRunSideBySide (lanesOf (gliding)));
    EXPECT_FALSE (W_318::canRunSideBySide (lanesOf (bypassed)));
    EXPECT_FALSE (W_318::canRunSideBySide (lanesOf (soft, 2)));
    EXPECT_FALSE (W_318::canRunSideBySide ({ { &soft, &soft, &fold, &soft }, { 0, 1, 0, 1 } }));

    // Ending the ramp is enough to make the saturator fit for the pass again.
    gliding.skipSmoothing();
    EXPECT_TRUE (W_318::canRunSideBySide (lanesOf (gliding)));
}
#endif

} // namespace q570::test
