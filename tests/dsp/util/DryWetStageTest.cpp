/*
 * Checks a dry/wet mixer with a dry signal of ones and a wet one of tens, so that each output
 * sample shows how much of both went into it. The wet signal is made by scaling what copyToWet
 * returns, before mixInto blends it back into the same block. The tests vary the rule, the dry
 * amount, the smoothing and the block length.
 */
#include "dsp/util/DryWetStage.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Signals.h"

#include <gmock/gmock.h>

namespace q570::test
{

namespace
{
using Rule = juce::dsp::DryWetMixingRule;

/** The mix of a dry signal at 1 with a wet one at 10. */
std::vector<double> mixOf (DryWetStage& stage, int numSamples)
{
    const auto process = [&] (Signal& block)
    {
        stage.copyToWet (block).applyGain (10.0);
        stage.mixInto (block);
    };

    return toVector (processInBlocks (constant (1.0, numSamples), 300, process));
}
} // namespace

TEST (DryWetStage, MixesByItsRule)
{
    const struct
    {
        Rule rule;
        float dryAmount;
        // The linear rule gives dry + 10 * (1 - dry), so 0.75 makes 0.75 + 2.5 = 3.25. An amount
        // of 7 counts as 1, and one of -1 as 0. Halfway through sin3dB both gains are sqrt (0.5).
        double mix;
    } cases[] {
        { Rule::linear, 0.0f, 10.0 },
        { Rule::linear, 0.75f, 3.25 },
        { Rule::linear, 7.0f, 1.0 },
        { Rule::linear, -1.0f, 10.0 },
        { Rule::sin3dB, 0.5f, 11.0 * std::sqrt (0.5) },
    };

    for (const auto& [rule, dryAmount, mix] : cases)
    {
        DryWetStage stage;
        stage.prepare (makeSpec());
        stage.setMixingRule (rule);
        stage.setDryAmount (dryAmount);
        // Without this the output would still fade from the fully wet start, and the first samples
        // would miss the mix.
        stage.skipSmoothing();

        EXPECT_THAT (mixOf (stage, 1000), testing::Each (testing::DoubleEq (mix)));
    }
}

TEST (DryWetStage, FadesOverFiftyMilliseconds)
{
    DryWetStage stage;
    stage.prepare (makeSpec (48000.0));
    stage.setDryAmount (1.0f);

    const auto mix = mixOf (stage, 2400);

    // The fade takes 0.05 * 48000 = 2400 samples from wet to dry, so sample 1200 stands halfway,
    // at 10 - 9 / 2 = 5.5, and the last one is exactly dry.
    EXPECT_NEAR (mix[1199], 5.5, 1.0e-9);
    EXPECT_EQ (mix[2399], 1.0);
}

TEST (DryWetStage, IsRealtimeSafeWhenAFullBlockFollowsAShortOne)
{
    DryWetStage stage;
    stage.prepare (makeSpec (48000.0, 441));
    // Made outside the checked call, so that their own allocation does not count. A wet buffer
    // sized by the 7 samples would have to grow for the 441.
    std::array blocks { constant (1.0, 7, 2), constant (1.0, 441, 2) };

    EXPECT_TRUE (isRealtimeSafe (
        [&]
        {
            for (auto& block : blocks)
            {
                stage.setDryAmount (0.5f);
                stage.skipSmoothing();
                stage.copyToWet (block);
                stage.mixInto (block);
            }
        }));
}

} // namespace q570::test
