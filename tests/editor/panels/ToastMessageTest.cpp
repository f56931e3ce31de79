/*
 * Follows one message through its fades, by the alpha of one pixel and the state of its timers.
 */
#include "editor/panels/ToastMessage.h"

#include "tests/editor/support/Pixels.h"
#include "tests/editor/support/TimerClock.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (ToastMessage, FadesInStaysFourSecondsAndGoes)
{
    ToastMessage toast;
    toast.setSize (784, 255);
    TimerClock clock (toast);
    EXPECT_TRUE (clock.isIdle());

    toast.showMessage ("Saved");

    // Both fades take 125 ms: 50 / 125 = 0.4 on the way in, 1 - 100 / 125 = 0.2 on the way out.
    for (const auto& [ms, opacity] :
         { std::pair { 50, 0.4f }, { 75, 1.0f }, { 4000, 1.0f }, { 100, 0.2f }, { 25, 0.0f } })
    {
        EXPECT_EQ (toast.getText(), "Saved");
        clock.advance (ms);
        EXPECT_NEAR (snapshot (toast).getPixelAt (680, 160).getFloatAlpha(), 0.8f * opacity, 0.01f) << ms;
    }

    EXPECT_TRUE (toast.getText().isEmpty());
    EXPECT_TRUE (clock.isIdle());
}

} // namespace q570::test
