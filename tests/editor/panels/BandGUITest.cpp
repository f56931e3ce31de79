/*
 * Drives one band page on its own, without the rest of the editor: the two side-chain filter knobs
 * that push each other along, then the page before and after a window shows it.
 */
#include "editor/panels/BandGUI.h"

#include "tests/editor/support/TestPanel.h"
#include "tests/support/application/MessageLoop.h"
#include "tests/support/application/Track.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (BandGUI, KeepsTheSideChainFiltersFiftyHertzApart)
{
    Track track;
    BandGUI page (track.processor, "Band 1");

    // The steps share one page, so each starts from what the last one left. Low-pass to 20 would
    // push the high-pass to -30; that stops at 10, and the low-pass ends at 60.
    const struct
    {
        MSlider& moved;
        double to, highPass, lowPass;
    } steps[] {
        { page.highPassKnob, 1000, 1000, 20000 },   { page.lowPassKnob, 800, 750, 800 },
        { page.highPassKnob, 900, 900, 950 },       { page.lowPassKnob, 20, 10, 60 },
        { page.highPassKnob, 19990, 19950, 20000 },
    };

    for (const auto& step : steps)
    {
        step.moved.setValue (step.to);
        // Slider::setValue notifies asynchronously by default, so the other knob is pushed only
        // once messages are delivered.
        deliverMessages();

        EXPECT_EQ (page.highPassKnob.getValue(), step.highPass) << step.to;
        EXPECT_EQ (page.lowPassKnob.getValue(), step.lowPass) << step.to;
    }
}

TEST (BandGUI, CostsNoPicturesWhileHiddenAndWorksOnceShown)
{
    const auto knobStrip = imagesOf (SliderImages::silverKnob, false).frames;
    // Another test in this process may have decoded the strip already, so the hidden page is
    // checked for making no difference.
    const auto hadKnobs = isDecoded (knobStrip);

    Track track;
    track.processor.editorDesignHeight = 630.0f;
    BandGUI page (track.processor, "Band 1");
    page.setSize (784, 630);
    EXPECT_EQ (isDecoded (knobStrip), hadKnobs);

    TestWindow window (page);
    EXPECT_TRUE (isDecoded (knobStrip));
    EXPECT_EQ (page.getNumChildComponents(), 13);
    EXPECT_EQ (page.gainKnob.getBounds(), juce::Rectangle (145, 325, 58, 80));

    window.drag (page.gainKnob, { 52, 0 });
    window.click (page.listenSwitch);

    EXPECT_DOUBLE_EQ (page.gainKnob.getValue(), 5.0);
    EXPECT_TRUE (page.listenSwitch.getToggleState());
}

} // namespace q570::test
