/*
 * Checks that the editor's font keeps its embedded typeface through changes of height and
 * horizontal scale, and that its text widths follow both.
 */
#include "editor/Fonts.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (Fonts, KeepTheEmbeddedTypefaceWhenResizedOrNarrowed)
{
    const auto font = editorFont (20.0f);
    const auto narrow = font.withHeight (40.0f).withHorizontalScale (0.8f);

    EXPECT_TRUE (narrow.getTypefacePtr()->getName().startsWith ("Inter"));
    EXPECT_EQ (narrow.getTypefacePtr(), font.getTypefacePtr());
    EXPECT_GT (textWidth (font, "-12.40"), 40.0f);
    // Twice the height at 0.8 of the width makes 1.6.
    EXPECT_NEAR (textWidth (narrow, "-12.40"), 1.6f * textWidth (font, "-12.40"), 0.1f);
}

} // namespace q570::test
