#include "core/TapeSelectionFade.h"

#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gmock/gmock.h>

namespace q570::test
{

namespace
{
const auto tone = sine (1500.0, 0.1, 48000.0, 1024, 2);

bool isInThru (Track& track)
{
    track.render (tone);
    return nullDepthDb (track.render (tone), tone) < -80.0;
}
} // namespace

TEST (TapeSelectionFade, SwitchesAtTheBottomOfFiveStepsAndFallsAgainFromWhereItIs)
{
    std::vector<int> tenths, switchedAt;
    TapeSelectionFade fade ([&] { switchedAt.push_back (static_cast<int> (tenths.size())); });

    fade.startTapeSelectionFade();
    EXPECT_EQ (fade.getTimerInterval(), 30);

    while (fade.isTimerRunning())
    {
        fade.timerCallback();
        tenths.push_back (juce::roundToInt (10.0f * fade.getFadeGain()));

        if (tenths.size() == 7)
            fade.startTapeSelectionFade();
    }

    EXPECT_THAT (tenths, testing::ElementsAre (9, 8, 7, 6, 5, 6, 7, 6, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT (switchedAt, testing::ElementsAre (4, 8));
}

TEST (TapeSelectionFade, HoldsASelectionBackOnlyWhereItCouldBeHeard)
{
    const struct
    {
        const char* when;
        std::function<void (Track&)> before, after;
        bool atOnce;
    } cases[] {
        { "playing", [] (Track&) {}, [] (Track&) {}, false },
        { "option off", [] (Track& t) { t.processor.parameterChanged (keys::dimmingTransition, 0.0f); }, [] (Track&) {},
          true },
        { "offline", [] (Track& t) { t.processor.setNonRealtime (true); }, [] (Track&) {}, true },
        { "offline since", [] (Track&) {}, [] (Track& t) { t.processor.setNonRealtime (true); }, true },
        { "just prepared", [] (Track& t) { t.prepare ({}); }, [] (Track&) {}, true },
        { "prepared since", [] (Track&) {}, [] (Track& t) { t.prepare ({}); }, true },
    };

    for (const auto& [when, before, after, atOnce] : cases)
    {
        Track track (steadyTape);
        track.render (tone);
        before (track);
        track.set (thru);
        after (track);
        EXPECT_EQ (isInThru (track), atOnce) << when;

        track.finishFade();
        EXPECT_TRUE (isInThru (track)) << when;
    }
}

TEST (TapeSelectionFade, DipsTheOutputWithNoBurstAheadOfTheSwitch)
{
    Track switched (machines[3].settings), steady (machines[3].settings);
    switched.render (tone);
    steady.render (tone);

    switched.set (Param::tapeFormula, 0.0f);

    for (const auto gain : { 1.0, 0.9, 0.8, 0.7, 0.6 })
    {
        EXPECT_LT (nullDepthDb (switched.render (tone), scaled (steady.render (tone), gain)), -120.0) << gain;
        switched.processor.getTapeSelectionFade().timerCallback();
    }
}

TEST (TapeSelectionFade, StartsOnlyWhenTheSelectionIsToChange)
{
    Track track (machines[3].settings);
    track.render (tone);
    const auto& fade = track.processor.getTapeSelectionFade();

    // A preset passes every value on, whether it has changed or not.
    for (const auto param : { Param::tapeMode, Param::tapeFormula, Param::tapeSpeed, Param::input })
        track.processor.parameterChanged (keyOf (param), track.processor.getRouter().getValue (param));

    EXPECT_FALSE (fade.isTimerRunning());

    track.set (Param::tapeSpeed, 0.0f);
    EXPECT_TRUE (fade.isTimerRunning());
}

TEST (TapeSelectionFade, LeavesABounceAtFullGain)
{
    Track fading, steady;

    for (auto* track : { &fading, &steady })
        track->processor.setNonRealtime (true);

    fading.processor.getTapeSelectionFade().startTapeSelectionFade();
    fading.processor.getTapeSelectionFade().timerCallback();

    EXPECT_EQ (maxDifference (fading.render (tone), steady.render (tone)), 0.0);
}

} // namespace q570::test
