/*
 * Checks the text, the link and the logo of the version window. The date and the address can be
 * passed in, which lets a test expect exact text; the defaults are checked for their form alone.
 */
#include "editor/panels/VersionWindowGui.h"

#include "editor/Resampling.h"
#include "tests/editor/support/Pixels.h"
#include "tests/editor/support/TestWindow.h"
#include "tests/support/application/Track.h"

#include <gmock/gmock.h>

namespace q570::test
{

TEST (VersionWindowGui, TellsTheVersionTheDateAndTheFormat)
{
    Track track;
    track.processor.wrapperTypeName = "VST3";
    // The text names the system without its number: "Windows 11" ends up as "Windows".
    track.processor.osName = "Windows 11";

    EXPECT_EQ (VersionWindowGui (track.processor, "Mar 09 2031", {}).getText().toStdString(),
               "Q570 KVT Tape v1.1.0\n\nBuild date: Mar 09 2031\n\n\xc2\xa9 2031 Zendrik\n\nVST3 plug-in for Windows");

    // The default date is not known in advance, so only its pattern is checked.
    EXPECT_THAT (VersionWindowGui (track.processor).getText().toStdString(),
                 testing::ContainsRegex ("Build date: [A-Z][a-z]{2} [0-9]{2} [0-9]{4}\n"));
}

TEST (VersionWindowGui, ShowsALinkOnlyIfThereIsAnAddress)
{
    Track track;
    EXPECT_FALSE (VersionWindowGui (track.processor, "", "").webLinkButton.isVisible());

    const VersionWindowGui about (track.processor, "", "https://example.org/tape/");
    EXPECT_TRUE (about.webLinkButton.isVisible());
    // The button's text drops the scheme and the closing slash, but the URL it opens keeps both.
    EXPECT_EQ (about.webLinkButton.getButtonText(), "example.org/tape");
    EXPECT_EQ (about.webLinkButton.getURL().toString (false), "https://example.org/tape/");
    EXPECT_EQ (about.webLinkButton.getBounds(), juce::Rectangle (100, 229, 300, 17));
}

TEST (VersionWindowGui, DrawsTheLogoOnTheLeftOfADarkPanel)
{
    Track track;
    VersionWindowGui about (track.processor);
    const TestWindow window (about);

    juce::Image expected (juce::Image::ARGB, 150, 150, true);
    // The logo is laid over the panel's black at 0.8 opacity, as its transparent parts let that
    // through.
    expected.clear (expected.getBounds(), juce::Colours::black.withAlpha (0.8f));
    juce::Graphics (expected).drawImageAt (resample (frameOf (artwork::logo), { 150.0f, 150.0f }), 0, 0);

    // The cut starts at (25, 50), the logo's corner in the window, and has the size of the
    // expected image.
    EXPECT_LE (largestDifference (snapshot (about).getClippedImage ({ 25, 50, 150, 150 }), expected), 1);
}

} // namespace q570::test
