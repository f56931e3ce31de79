/*
 * Drives the processor with random parameter values, block lengths and bypassing, from fixed seeds
 * so that a failure can be repeated. One test runs the audio callback on a thread of its own and
 * checks it for operations that a realtime thread must not do. The other feeds extreme signals
 * through changing formats, demands finite output throughout, and then expects the sound of a
 * fresh track. Both share the helpers for random values and for the two ways of processing.
 */
#include "tests/support/application/Track.h"
#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <thread>

namespace q570::test
{

namespace
{
float randomValue (juce::Random& random, const juce::AudioProcessorParameter& parameter, bool extreme)
{
    const auto& ranged = dynamic_cast<const juce::RangedAudioParameter&> (parameter);
    // The result is in the parameter's own units. An extreme value is one of the two ends of the
    // range, as nextInt (2) gives 0 or 1.
    return ranged.convertFrom0to1 (extreme ? static_cast<float> (random.nextInt (2)) : random.nextFloat());
}

void process (PluginProcessor& processor, auto& block, juce::MidiBuffer& midi, bool bypassedByHost)
{
    if (bypassedByHost)
        processor.processBlockBypassed (block, midi);
    else
        processor.processBlock (block, midi);
}

Signal hostileSignal (juce::Random& random, int numSamples, int numChannels)
{
    using Limits = std::numeric_limits<double>;
    // 1.0e-40 is an ordinary number in double precision but a denormal one in single.
    const std::array constants { 0.0,    1.0, Limits::denorm_min(), 1.0e-40, Limits::quiet_NaN(), Limits::infinity(),
                                 -1.0e30 };
    // There are 7 constants and 14 kinds, so 0 to 6 pick a constant and 7 to 13 give noise, about
    // half of the time each.
    const auto kind = static_cast<size_t> (random.nextInt (2 * static_cast<int> (constants.size())));

    if (kind < constants.size())
        return constant (constants[kind], numSamples, numChannels);

    return whiteNoise (fromDb (random.nextBool() ? 24.0 : -12.0), numSamples, numChannels, random.nextInt());
}
} // namespace

TEST (AudioThread, NeverAllocatesLocksOrOpensAFileWhileEveryParameterMoves)
{
    for (const auto numChannels : { 1, 2 })
    {
        Track track ({}, { 48000.0, 256, numChannels });
        auto& processor = track.processor;
        // The ids are built beforehand, since making strings inside the callback would allocate.
        // Their order has to match the parameters' indices.
        const juce::StringArray ids (parameterIdList.data(), static_cast<int> (numParameters));
        juce::Random random (1);
        juce::MidiBuffer midi;

        for (int round = 0; round < 300; ++round)
        {
            // Lengths run from 0 to 699 samples, so some blocks are empty and some are longer than
            // the 256 prepared for. Both buffers are made out here because their allocation must
            // not count against the callback.
            auto doubles = whiteNoise (round % 3 == 0 ? 2.0 : 0.05, random.nextInt (700), numChannels);
            juce::AudioBuffer<float> singles;
            singles.makeCopyOf (doubles);
            processor.setNonRealtime (round % 7 == 0);

            const auto audioCallback = [&]
            {
                for (auto* parameter : processor.getParameters())
                    if (random.nextInt (3) == 0)
                        processor.parameterChanged (ids[parameter->getParameterIndex()],
                                                    randomValue (random, *parameter, false));

                process (processor, doubles, midi, random.nextInt (5) == 0);
                process (processor, singles, midi, random.nextInt (5) == 0);
            };

            // The thread is joined at once, so it never runs alongside the calls below. A failed
            // assertion leaves just the lambda, and the rounds go on.
            std::thread ([&] { ASSERT_TRUE (isRealtimeSafe (audioCallback)) << "in round " << round; }).join();

            // The timer's work is done by hand between two callbacks, and the request is there for
            // the next round to meet.
            processor.timerCallback();
            processor.getRouter().request (random.nextBool() ? Request::resetTapeMachine : Request::resetGainMeters);
        }
    }
}

class Stress : public testing::TestWithParam<int>
{
};

TEST_P (Stress, LeavesTheOutputFiniteAndThenNormal)
{
    constexpr std::array rates { 8000.0, 11025.0, 22050.0, 32000.0, 44100.0, 96000.0, 192000.0, 384000.0 };
    constexpr std::array blockSizes { 0, 1, 7, 64, 512, 4099, 32768 };
    juce::Random random (GetParam());
    juce::MidiBuffer midi;
    Track track;

    const auto pick = [&] (const auto& list)
    { return list[static_cast<size_t> (random.nextInt (static_cast<int> (list.size())))]; };

    const auto abuse = [&]
    {
        for (int block = 0; block < 20; ++block)
        {
            for (auto* parameter : track.processor.getParameters())
                if (random.nextInt (4) == 0)
                    track.set (static_cast<Param> (parameter->getParameterIndex()),
                               randomValue (random, *parameter, true));

            // Up to twice the prepared size and 2 more, so that even a prepared size of 0 gets
            // blocks of up to 2 samples. For 7 the limit is 16.
            const auto longest = std::min (2 * track.format.blockSize + 2, 32768);
            auto signal = hostileSignal (random, random.nextInt (longest + 1), track.format.numChannels);
            process (track.processor, signal, midi, random.nextInt (10) == 0);
            ASSERT_TRUE (isFinite (signal)) << track.format.sampleRate << " Hz, blocks of " << track.format.blockSize;
        }
    };

    for (size_t round = 0; round < rates.size(); ++round)
    {
        // Each rate is used once, with a random block size, and mono and stereo take turns.
        track.prepare ({ rates[round], pick (blockSizes), 1 + static_cast<int> (round % 2) });
        // An assertion inside the lambda returns only from the lambda, so this is what ends the
        // test.
        ASSERT_NO_FATAL_FAILURE (abuse());
    }

    // The return to normal has to come by itself, with no further preparation.
    track.prepare ({});
    ASSERT_NO_FATAL_FAILURE (abuse());

    for (auto* parameter : track.processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());

    track.finishFade();

    const auto noise = pinkNoise (-18.0, 48000.0, 12 * 48000, 2);
    // Only the last of the 12 seconds is compared, which gives slow parts of the processing 11
    // seconds to settle.
    EXPECT_NEAR (rmsDb (slice (track.render (noise), -48000)), rmsDb (slice (Track().render (noise), -48000)), 0.1);
}

// The end of the range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P (Seeds, Stress, testing::Range (1, 5));

} // namespace q570::test
