/*
 * Ticks a meter by hand to check how its text follows a reading of 2.2 while its counter stands
 * still or advances.
 */
#include "editor/meters/BWLimiterGRMeter.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (BWLimiterGRMeter, GlidesToItsReadingAndDropsOneThatHasStuck)
{
    for (const auto counterStep : { 0.0f, 1.0f })
    {
        auto counter = 0.0f;
        meters::BWLimiterGRMeter meter ([] { return 2.2f; }, [&] { return counter += counterStep; });
        EXPECT_FALSE (meter.timer.isTimerRunning());

        const auto textAfter = [&] (int ticks)
        {
            while (--ticks >= 0)
                meter.timer.timerCallback();

            return meter.getText();
        };

        EXPECT_EQ (textAfter (1), "1.0");
        EXPECT_EQ (textAfter (10), "2.2");
        // A tick moves the text by 1.0 at most; with a still counter the twelfth starts the fall
        // to 1.2, 0.2 and 0.0.
        EXPECT_EQ (textAfter (1), counterStep == 0.0f ? "1.2" : "2.2");
        EXPECT_EQ (textAfter (2), counterStep == 0.0f ? "0.0" : "2.2");
    }
}

} // namespace q570::test
