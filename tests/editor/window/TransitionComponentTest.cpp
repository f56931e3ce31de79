/*
 * Steps a transition by calling its timer callback by hand and reads the darkness from one pixel,
 * while each action adds its letter to a string that shows what ran and in which order.
 */
#include "editor/window/TransitionComponent.h"

#include "tests/editor/support/Pixels.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
struct Stage
{
    Stage() { parent.setSize (4, 4); }

    void start (char action)
    {
        transition.start (parent, [this, action] { actions += action; });
    }

    /** Gives the darkness after them, 0 to 255. */
    int tick (int count)
    {
        // Stops early once the timer has stopped, so a generous count simply runs to the end.
        while (count-- > 0 && transition.isTimerRunning())
            transition.timerCallback();

        return snapshot (parent).getPixelAt (1, 1).getAlpha();
    }

    juce::Component parent;
    TransitionComponent transition;
    std::string actions;
};
} // namespace

TEST (TransitionComponent, ActsWhileItIsBlackAndThenClears)
{
    Stage stage;
    stage.start ('a');
    EXPECT_EQ (stage.transition.getTimerInterval(), 5);

    // Ten ticks lead to black: 4 / 10 * 255 = 102.
    EXPECT_NEAR (stage.tick (4), 102, 1);
    EXPECT_EQ (stage.tick (6), 255);
    EXPECT_EQ (stage.actions, "");

    EXPECT_EQ (stage.tick (1), 255);
    EXPECT_EQ (stage.actions, "a");

    // Eight of ten clearing ticks leave 2 / 10 * 255 = 51.
    EXPECT_NEAR (stage.tick (8), 51, 1);
    EXPECT_EQ (stage.tick (2), 0);
    EXPECT_FALSE (stage.transition.isTimerRunning());
}

TEST (TransitionComponent, JoinsASecondRequestToTheOneUnderWay)
{
    // The action runs on tick 11. A request after 5 ticks replaces the one waiting; after 15, "a"
    // has run and "b" follows.
    for (const auto& [ticksBetween, actions] : { std::pair { 5, "b" }, std::pair { 15, "ab" } })
    {
        Stage stage;
        stage.start ('a');
        stage.tick (ticksBetween);
        stage.start ('b');

        EXPECT_EQ (stage.tick (21), 0);
        EXPECT_EQ (stage.actions, actions);
    }
}

} // namespace q570::test
