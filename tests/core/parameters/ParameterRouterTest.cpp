/*
 * Renders test signals through a Track and judges parameters chiefly by what they do to the sound.
 * Most tests compare two renders, so whatever the machine itself does to the signal cancels out
 * and the difference belongs to the setting under test. Settings are joined with +, and where both
 * sides name the same parameter the tests count on the right-hand value winning. A Track carries
 * its state from one render to the next, so two tracks that are compared must receive the same
 * sequence of render calls.
 */
#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
// Serves both as the sample rate and as a length of one second in samples, so second / 2 is 24000
// samples or half a second.
constexpr int second = 48000;

const Settings echoing { { Param::dlyOn, 1.0f }, { Param::dlySpeed, 2.0f } };
// A blend of 100 leaves the direct signal out, so a gain or a peak measured with these settings
// belongs to the echo.
const Settings onlyEchoes = echoing + Settings { { Param::dlyBlend, 100.0f } };
const Settings loFi { { Param::loFiOn, 1.0f } };

/** The steady-state gain for a sine too quiet to move the dynamic bands. */
double gainDb (const Settings& settings, double frequencyHz)
{
    // The first half second is dropped so that start-up effects and the first echoes are over
    // before the level is taken. Dividing by the input amplitude of 0.001 turns the level into a
    // gain: an output of 0.002 gives about 6 dB.
    const auto output = Track (steadyTape + settings).render (sine (frequencyHz, 0.001, second, second, 2));
    return toDb (amplitudeAt (slice (output, second / 2), frequencyHz, second) / 0.001);
}

/** The lo-fi stage's three bands, in their analogue form. */
double loFiDb (double hz, double lowCornerHz, double highCornerHz)
{
    // Gives the normalised frequency on the imaginary axis, which is exactly i at the corner.
    const auto at = [hz] (double cornerHz) { return std::complex (0.0, hz / cornerHz); };
    const auto poles = [] (std::complex<double> s) { return (1.0 + s) * (1.0 + s); };
    const auto low = at (lowCornerHz), high = at (highCornerHz), mid = at (800.0);

    // The low band takes a double-pole low-pass away from 1, the high band does the same with a
    // double-pole high-pass, and the middle adds a bump. At 800 Hz the bump is 1 + 1.26 * 0.5 =
    // 1.63, or 4.2 dB, before the fixed 3 dB is taken off.
    return toDb (std::abs ((1.0 - 1.0 / poles (low)) * (1.0 - high * high / poles (high))
                           * (1.0 + 1.26 * mid / poles (mid))))
           - 3.0;
}

/** How different the output becomes when `change` is made to a track that is playing, in dB. */
double effectOf (const Settings& settings, const std::function<void (Track&)>& change)
{
    // A steady level that lies between two level points of every machine, where the voicing sends little.
    const auto noise = whiteNoise (fromDb (-20.5) * std::sqrt (3.0), second / 2, 2);
    // Both tracks start from the same settings and hear the same noise, so they should differ only
    // through the change.
    Track changed (settings), unchanged (settings);
    changed.render (noise);
    unchanged.render (noise);

    // Half a second more lets a change of tape selection fade out and in.
    change (changed);
    changed.render (noise);
    unchanged.render (noise);
    // Only this third block is compared. The first lets the tracks settle and the second covers
    // the transition. A result near 0 dB means a large difference, and a very negative one means
    // the outputs cancel.
    return nullDepthDb (changed.render (noise), unchanged.render (noise));
}
} // namespace

// Measures the gain at one frequency with and without the change and checks the difference. The
// rows that expect 0.0 show that a switched-off section ignores its gain, and that bias and lo-fi
// do nothing under thru.
TEST (ParameterRouter, GivesEachToneControlItsGain)
{
    const struct
    {
        // The change must hold at least one entry, because the failure message names its last one.
        // Put the parameter under test at the end.
        Settings base, change;
        // Rows that leave out the tolerance get 0.02 dB. The wider ones are for settings whose
        // expected figure is itself approximate.
        double frequencyHz, expectedDb, toleranceDb = 0.02;
    } cases[] {
        { thru, { { Param::input, 6.0f } }, 1000.0, 6.0 },
        { thru, { { Param::output, -9.0f } }, 1000.0, -9.0 },
        { thru, { { Param::lowShelfGain, 10.0f } }, 65.406, 3.0 },
        { thru, { { Param::lowShelfGain, 10.0f }, { Param::shelfPosition, 1.0f } }, 65.406, 3.0 },
        { thru, { { Param::lowShelfGain, 10.0f }, { Param::lowShelfOn, 0.0f } }, 65.406, 0.0 },
        { thru, { { Param::highShelfGain, -10.0f } }, 2637.02, -3.45 },
        { thru, { { Param::highShelfGain, -10.0f }, { Param::highShelfOn, 0.0f } }, 2637.02, 0.0 },
        { thru, { { Param::biasLo, 10.0f }, { Param::biasHi, 10.0f }, { Param::loFiOn, 1.0f } }, 80.0, 0.0 },
        { {}, { { Param::biasLo, -10.0f }, { Param::biasLoOn, 0.0f } }, 30.0, 0.0 },
        { {}, { { Param::biasHi, -10.0f }, { Param::biasHiOn, 0.0f } }, 20000.0, 0.0 },
        // The two shelves give 0.78 and 0.75 dB here, and the dip below the bump, now gone, had taken 0.32 dB.
        { {}, { { Param::biasLo, 10.0f } }, 80.0, 1.7, 0.2 },
        // The harmonics, which a wrong bias raises, add 0.1 dB of their own on this machine.
        { machines[1].settings, { { Param::biasHi, -10.0f } }, 23000.0, -3.0, 0.1 },
        { {}, loFi, 50.0, loFiDb (50.0, 96.0, 5000.0), 0.05 },
        { {}, loFi + Settings { { Param::loFiRange, 10.0f } }, 200.0, loFiDb (200.0, 1000.0, 5000.0), 0.05 },
        { {}, loFi + Settings { { Param::loFiRange, -10.0f } }, 1500.0, loFiDb (1500.0, 95.0, 500.0), 0.05 },
        { onlyEchoes, { { Param::dlyLowPass, 500.0f } }, 500.0, -3.01, 0.05 },
        { onlyEchoes, { { Param::dlyHighPass, 700.0f } }, 700.0, -3.01, 0.05 },
    };

    for (const auto& [base, change, frequencyHz, expectedDb, toleranceDb] : cases)
        EXPECT_NEAR (gainDb (base + change, frequencyHz) - gainDb (base, frequencyHz), expectedDb, toleranceDb)
            << keyOf (change.back().first) << " at " << frequencyHz << " Hz";
}

TEST (ParameterRouter, PlacesTheEchoesBySpeedAndOffset)
{
    // Each step of speed halves the time. The last row keeps speed 2 from onlyEchoes, so an offset
    // of 10 adds 100 ms to 62.5 ms.
    const std::pair<Settings, double> cases[] { { { { Param::dlySpeed, 0.0f } }, 250.0 },
                                                { { { Param::dlySpeed, 1.0f } }, 125.0 },
                                                { { { Param::dlySpeed, 2.0f } }, 62.5 },
                                                { { { Param::dlyOffset, 10.0f } }, 162.5 } };

    for (const auto& [settings, milliseconds] : cases)
    {
        // The block lasts 333 ms, which leaves room for the longest echo at 250 ms. That echo
        // should peak near sample 12024: 12000 for the delay and 24 for the filters.
        const auto output = Track (steadyTape + onlyEchoes + settings).render (scaled (impulse (second / 3, 2), 0.1));

        // The delay's filters take about half a millisecond more.
        for (const auto channel : { 0, 1 })
            EXPECT_NEAR (peakIndex (output, channel) * 1000.0 / second, milliseconds + 0.5, 0.3);
    }
}

TEST (ParameterRouter, BlendsTheEchoByTheSineLaw)
{
    // 2048 samples last 43 ms, while the first echo at speed 2 arrives after 62.5 ms. The render
    // therefore holds the direct signal alone, and its level shows the gain that the blend gives
    // it.
    const auto beforeTheEcho = sine (1000.0, 0.001, second, 2048, 2);
    const auto dry = Track().render (beforeTheEcho);

    // At blend 50 the direct signal should fall by 3.01 dB, the square root of one half, and not
    // by the 6 dB of a linear crossfade.
    for (const auto& [blend, gain] : { std::pair { 0.0f, 1.0 }, { 50.0f, std::sqrt (0.5) } })
        EXPECT_NEAR (rmsDb (Track (echoing + Settings { { Param::dlyBlend, blend } }).render (beforeTheEcho)),
                     rmsDb (dry) + toDb (gain), 0.01);
}

TEST (ParameterRouter, SetsTheHissByKnobFormulaAndSpeed)
{
    const auto hissDb = [] (const Settings& settings, float level)
    {
        // The input is silent, so what is measured at 300 Hz is the hiss. One frequency of a short
        // noise block varies by chance, so a tolerance of 0.05 dB relies on every new track
        // producing the same noise sequence.
        const auto output = Track (settings + Settings { { Param::hiss, level } }).render (constant (0.0, 8192, 2));
        return toDb (amplitudeAt (output, 300.0, second));
    };

    // Each formula gain, with the gain that follows the hiss on that machine.
    const std::array expectedDb { 0.0 + 4.2, -10.0 + 9.45, 2.0 - 0.3, -2.0 - 0.3 };
    // Takes the default machine's own 4.2 dB off its measured level, which leaves a common zero
    // for the other machines. Turning the knob from 100 to 80 should cost 13 dB, so the second
    // machine is expected at -0.55 - 13 = -13.55 dB from this reference.
    const auto reference = hissDb ({}, 100.0f) - expectedDb[0];

    // expectedDb is indexed by machine and needs an entry for each one, in the same order.
    for (size_t i = 0; i < machines.size(); ++i)
        EXPECT_NEAR (hissDb (machines[i].settings, 80.0f), reference + expectedDb[i] - 13.0, 0.05) << machines[i].name;

    EXPECT_LT (hissDb (thru, 100.0f), -300.0);
}

TEST (ParameterRouter, FlipsThePolarityAndMixes)
{
    // The comparisons below are exact, so two fresh tracks have to render the same noise to
    // identical samples.
    const auto noise = whiteNoise (0.1, 1024, 2);
    const auto wet = Track().render (noise);
    EXPECT_EQ (maxDifference (Track ({ { Param::polarity, 1.0f } }).render (noise), scaled (wet, -1.0)), 0.0);

    Track dry;
    // The mix is set before the first render. The output must equal the input from the first
    // sample on, with no fade from wet to dry and no latency.
    dry.processor.parameterChanged (keys::mix, 0.0f);
    EXPECT_EQ (maxDifference (dry.render (noise), noise), 0.0);
}

TEST (ParameterRouter, LetsEveryParameterButInfoDumpBeHeardOnAPlayingTrack)
{
    const Settings shelved { { Param::lowShelfGain, 10.0f }, { Param::highShelfGain, 10.0f } };
    const Settings biased { { Param::biasLo, 10.0f }, { Param::biasHi, 10.0f } };
    // Switches on as many stages as possible, because a control of an idle stage could not be
    // heard.
    const auto busy = machines[3].settings + echoing + shelved + biased + loFi + Settings { { Param::hiss, 100.0f } };

    for (size_t index = 0; index < numParameters; ++index)
    {
        const auto param = static_cast<Param> (index);

        const auto effect = effectOf (busy + Settings { { Param::hissDim, 0.0f } },
                                      [&] (Track& track)
                                      {
                                          // Relies on the processor listing its parameters in the
                                          // order of the Param enumeration.
                                          auto* parameter = track.processor.getParameters()[static_cast<int> (index)];
                                          // Moves the normalised value to the far end of the
                                          // range, so 0.3 goes to 1 and 0.5 goes to 0. That gives
                                          // every parameter a large change wherever it started.
                                          parameter->setValueNotifyingHost (parameter->getValue() < 0.5f ? 1.0f : 0.0f);
                                          // Stops the transport for hissDim alone. The other
                                          // parameters are tested while the track plays.
                                          track.playing = param != Param::hissDim;
                                      });

        // One comparison covers both directions: infoDump must stay at or below -60 dB and all
        // others must exceed it.
        EXPECT_EQ (effect > -60.0, param != Param::infoDump) << keyOf (param) << ": " << effect;
    }
}

TEST (ParameterRouter, SendsTheHarmonicsAgainWhenTheHighBiasChanges)
{
    // Half a second holds a whole number of cycles of both the tone and its second harmonic, so
    // the strong tone does not leak into the measurement at 2000 Hz.
    const auto tone = sine (1000.0, fromDb (-16.0), second, second / 2, 2);
    const auto secondHarmonic = [&] (Track& track) { return toDb (amplitudeAt (track.render (tone), 2000.0, second)); };

    Track track (machines[2].settings + steadyTape);
    // This render is discarded so that the level taken next is free of start-up effects.
    track.render (tone);
    const auto before = secondHarmonic (track);
    track.set (Param::biasHi, 10.0f);

    EXPECT_GT (secondHarmonic (track), before + 9.0);
}

// Compares a track whose control is made inactive with one whose parameter is really turned to the
// neutral value. They must sound alike, although the router goes on reporting the value that was
// set.
TEST (ParameterRouter, GivesTheEngineANeutralValueWhileAControlIsInactive)
{
    const struct
    {
        Param param;
        float value, neutral;
    } controls[] { { Param::wow, 80, 0 },          { Param::flutter, 80, 0 },         { Param::loFiRange, 5, 0 },
                   { Param::dlyHighPass, 900, 1 }, { Param::dlyLowPass, 900, 21000 }, { Param::dlyFeedback, 80, 0 },
                   { Param::dlyOffset, 5, 0 },     { Param::dlyBlend, 80, 50 },       { Param::lowShelfGain, 5, 0 },
                   { Param::highShelfGain, 5, 0 }, { Param::biasLo, 5, 0 },           { Param::biasHi, 5, 0 },
                   { Param::hiss, 80, 0 } };

    const auto noise = whiteNoise (0.1, 8192, 2);

    for (const auto& [param, value, neutral] : controls)
    {
        const auto settings = echoing + loFi + Settings { { param, value } };
        Track held (settings), turned (settings);
        auto& router = held.processor.getRouter();

        // The last pass shows that the held value comes back when the control is active again.
        for (const auto active : { true, false, true })
        {
            // The name is passed in upper case here and as it stands to isControlActive, so the
            // lookup has to ignore case.
            if (active != router.isControlActive (keyOf (param)))
                router.setControlActive (juce::String (keyOf (param)).toUpperCase(), active);

            turned.set (param, active ? value : neutral);

            EXPECT_EQ (router.isControlActive (keyOf (param)), active);
            EXPECT_NEAR (router.getValue (param), value, 0.01);
            EXPECT_LT (nullDepthDb (held.render (noise), turned.render (noise)), -90.0) << keyOf (param);
        }
    }

    Track track;
    // The input control cannot be made inactive, so the request has to be ignored.
    track.processor.getRouter().setControlActive (keys::input, false);
    EXPECT_TRUE (track.processor.getRouter().isControlActive (keys::input));
}

} // namespace q570::test
