/*
 * Drives the whole editor in a test window with clicks, menu choices and typed values, then checks
 * what it shows, what reaches the state and what the host hears. Effects that come by timer or
 * message are awaited with letTimePass, finishTransition or deliverMessages before they are
 * checked. Three recalls bring another state into a window by different routes, and the tests on
 * layout, linked knobs and the link run through them in turn. Several tests close and reopen the
 * window to tell what the state remembers from what the editor merely holds.
 */
#include "editor/ScaledImage.h"
#include "editor/window/WindowSize.h"
#include "tests/editor/support/Looks.h"
#include "tests/editor/support/TimerClock.h"
#include "tests/support/application/MessageLoop.h"

#include <gtest/gtest.h>

#include <list>
#include <thread>

namespace q570::test
{
namespace
{
juce::MemoryBlock stateWith (const Entries& entries, const Settings& settings = {})
{
    // A separate track makes the chunk, so that the instance under test first meets these values
    // through the recall.
    Track other (settings);

    for (const auto& [key, value] : entries)
        other.processor.getState().setStateValue (value, key);

    juce::MemoryBlock chunk;
    other.processor.getStateInformation (chunk);
    return chunk;
}

/** A way for another state to get into an open window. */
struct Recall
{
    const char* name;
    // A plain function pointer: the recalls capture nothing and get the chunk as an argument,
    // which lets them be constants.
    void (*run) (OpenEditor&, const juce::MemoryBlock& chunk);
};

const Recall byPreset {
    "preset",
    [] (OpenEditor& open, const juce::MemoryBlock& chunk)
    {
        // The file is written while the window is closed, so that the reopened one can step to it
        // with the next button. A state chunk serves as the content of a preset file as it is.
        open.close();
        getPresetFolder().getChildFile ("Other.Q570Preset").replaceWithData (chunk.getData(), chunk.getSize());
        open.open();
        open.click<PresetManagerGui> (layout::presetPanel::nextButton);
    }
};

const Recall byCompare { "A/B", [] (OpenEditor& open, const juce::MemoryBlock& chunk)
                         {
                             // The other state has to be loaded before it can be copied to the
                             // inactive slot. Putting `before` back afterwards leaves the two
                             // slots different, and the click on A/B then brings in the other one.
                             // Restoring before the copy would fill both slots with the same
                             // state.
                             juce::MemoryBlock before;
                             open.close();
                             open.state.getStateInformation (before);
                             open.state.setStateInformation (chunk);
                             open.processor.getCompareSlots().copyToInactiveSlot();
                             open.state.setStateInformation (before);
                             open.open();
                             open.click<TopBar> (layout::topBar::abButton);
                         } };

// Leaves the window as it is, so an open editor has to follow a state that arrives beneath it.
const Recall byHost { "host", [] (OpenEditor& open, const juce::MemoryBlock& chunk)
                      { open.processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize())); } };
} // namespace

TEST (PluginEditor, OpensWithTheSizeAndSectionsOfTheState)
{
    const struct
    {
        Entries entries;
        // At a width of 784 the heights add up: 300 without either section, 330 more with the deck
        // and 157 more with the lower bar, 787 in all. The main panel starts at 26, or at 26 + 330
        // = 356 below the deck.
        int width, height, mainPanelTop;
        // The stored value runs against its name: a deckExpanded of 1 folds the deck away, while 0
        // or no entry shows it.
        bool hasDeck, hasBar;
    } cases[] { { {}, 784, 630, 356, true, false },
                { { { keys::deckExpanded, 0 }, { keys::lowerBarExpanded, 0 } }, 784, 630, 356, true, false },
                { bothSections, 784, 787, 356, true, true },
                { mainPanelAndBar, 784, 457, 26, false, true },
                { mainPanelOnly, 784, 300, 26, false, false },
                { { { keys::deckExpanded, 1 }, { keys::windowWidth, 1568 } }, 1568, 600, 52, false, false } };

    for (const auto& expected : cases)
    {
        const OpenEditor open (expected.entries);
        // A division of whole numbers, which is exact for the two widths used: 1 for 784 and 2 for
        // 1568.
        const auto scale = expected.width / 784;

        EXPECT_EQ (open.editor->getLocalBounds(), juce::Rectangle (expected.width, expected.height));
        EXPECT_EQ (open.find<MainGUI>().getBounds(),
                   juce::Rectangle (0, expected.mainPanelTop, expected.width, 255 * scale));
        EXPECT_EQ (open.find<FXGUI>().isShowing(), expected.hasDeck);
        EXPECT_EQ (open.find<BarGUI>().isShowing(), expected.hasBar);
        // The bar begins one unit before the main panel ends, at 254 of its 255, so the two
        // overlap.
        EXPECT_EQ (open.find<BarGUI>().getY(), expected.mainPanelTop + 254 * scale);
        EXPECT_EQ (open.slider (Param::hiss).getY(), expected.mainPanelTop + 232 * scale);
    }
}

TEST (PluginEditor, KeepsADamagedWidthOnTheScreen)
{
    const OpenEditor open ({ { keys::deckExpanded, 1 }, { keys::windowWidth, "2000000000" } });

    // A width above the usual one shows that the entry was cut to the screen instead of being
    // dropped.
    EXPECT_GT (open.editor->getWidth(), 784);
    // The editor's local bounds begin at zero, so the screen's area is moved there before the two
    // are compared.
    EXPECT_TRUE (WindowSize::getScreen().withZeroOrigin().contains (open.editor->getLocalBounds()));
}

TEST (PluginEditor, ChangesNothingByOpeningButTheVersion)
{
    OpenEditor open (mainPanelAndBar, { { Param::input, 4.5f }, { Param::hiss, 30.0f }, { Param::dlySpeed, 2.0f } });
    // This first opening comes before the logs exist, so that only what a further opening does is
    // recorded.
    open.letTimePass();
    open.close();

    // A list builds each log in place and does not move it when more are added.
    std::list<GestureLog> logs;

    for (auto* parameter : open.processor.getParameters())
        logs.emplace_back (*parameter);

    open.open();
    // Both kinds of delay are let through, messages and timers, so that a late change would still
    // be logged before the check.
    deliverMessages();
    open.letTimePass();

    for (auto& log : logs)
        EXPECT_EQ (log.take(), "");

    EXPECT_FLOAT_EQ (open.get (Param::input), 4.5f);
    EXPECT_FALSE (open.processor.getModifiedMarker().isModified());
    EXPECT_EQ (open.entry (keys::version), "1.1.0");
}

TEST (PluginEditor, NamesAControlForEveryParameterThatHasOne)
{
    const OpenEditor open;

    for (const juce::String id : parameterIdList)
    {
        // These two parameters are left out, as they have no control to look for.
        if (id == keys::infoDump || id == keys::hissDim)
            continue;

        EXPECT_EQ (open.editor->getControlParameterIndex (open.find<juce::Component> (id)),
                   open.state.getValueTreeState().getParameter (id)->getParameterIndex());
    }

    // The link has a control but no parameter behind it, which the index reports as -1.
    EXPECT_EQ (open.editor->getControlParameterIndex (open.find<juce::Component> (keys::link)), -1);
}

TEST (PluginEditor, FoldsItsSectionsInTheDarkAndRemembersThem)
{
    OpenEditor open;
    auto infoDump = open.listenTo (Param::infoDump);
    // One and a half times 784 by 300, the size of the main panel on its own.
    open.editor->setSize (1176, 450);

    open.clickBarToggle();
    open.letTimePass();
    // The window keeps its height for now: passing time does not finish the transition. The second
    // click therefore falls into the first transition, and one finish has to settle both sections.
    EXPECT_EQ (open.editor->getHeight(), 450);

    open.clickDeckToggle();
    open.finishTransition();
    // One and a half times 787 is 1180.5, cut to whole pixels.
    EXPECT_EQ (open.editor->getLocalBounds(), juce::Rectangle (1176, 1180));
    // The ratio comes from the unscaled size and not from the rounded 1176 by 1180, which would
    // let an error creep in with each resize.
    EXPECT_DOUBLE_EQ (open.editor->getConstrainer()->getFixedAspectRatio(), 784.0 / 787.0);

    open.letTimePass();
    // One entry for two sections: the host hears of both through a single change.
    EXPECT_EQ (infoDump.take(), "(v)");

    // The repaints take 100 + 101 + ... + 126 ms.
    TimerClock clock (*open.editor);
    // The delays add up to 27 * 113 = 3051 ms, so the timer must still run at 3050 and stop one
    // millisecond later.
    clock.advance (3050);
    EXPECT_TRUE (open.editor->isTimerRunning (PluginEditor::repaintTimer));
    clock.advance (1);
    EXPECT_FALSE (open.editor->isTimerRunning (PluginEditor::repaintTimer));

    // New instances take the sections from the Default preset, but a width only from Set Default Size.
    EXPECT_EQ (open.processor.getPresets().readSetting (keys::windowWidth), juce::var (PresetStore::missingSetting));
    // The empty entries set nothing, so both sections must come from what the first instance left
    // behind, at the usual width of 784.
    const OpenEditor nextInstance (Entries {});
    EXPECT_EQ (nextInstance.editor->getLocalBounds(), juce::Rectangle (784, 787));
}

TEST (PluginEditor, StoresItsWidthInTheStateAloneFromTheSizeButton)
{
    OpenEditor open;
    auto infoDump = open.listenTo (Param::infoDump);
    // One and a quarter times 784 by 300.
    open.editor->setSize (980, 375);

    // The size button, near the lower right corner at this scale.
    open.window->click (*open.editor, { 945, 362 });
    open.close();

    EXPECT_EQ (open.entry (keys::windowWidth), juce::var (980));
    // The store of presets must stay without a width, or new instances would open at 980 as well.
    EXPECT_EQ (open.processor.getPresets().readSetting (keys::windowWidth), juce::var (PresetStore::missingSetting));
    EXPECT_EQ (infoDump.take(), "(v)");

    // The new window can know the width only from the state, since the old editor is gone.
    open.open();
    open.letTimePass();
    EXPECT_EQ (open.editor->getWidth(), 980);
    EXPECT_FALSE (open.processor.getModifiedMarker().isModified());
}

TEST (PluginEditor, MarksThePresetChangedForNothingThatOnlyTheWindowKeeps)
{
    const struct
    {
        const char* name;
        void (*act) (OpenEditor&);
    } actions[] {
        { "opening the lower bar",
          [] (OpenEditor& open)
          {
              open.clickBarToggle();
              open.finishTransition();
          } },
        { "folding the deck",
          [] (OpenEditor& open)
          {
              open.clickDeckToggle();
              open.finishTransition();
          } },
        { "the size button",
          [] (OpenEditor& open) {
              // Measured from the lower right corner, so the click meets the button at whatever
              // height the sections give the window.
              open.window->click (*open.editor, { open.editor->getWidth() - 20, open.editor->getHeight() - 8 });
          } },
        { "Set Default Size",
          [] (OpenEditor& open)
          {
              open.openSettingsMenu();
              chooseFromMenu ("Set Default Size");
          } },
    };

    for (const auto& [name, act] : actions)
    {
        SCOPED_TRACE (name);
        // A new instance for each action, so that a mark set by one cannot pass for the work of
        // the next.
        OpenEditor open (Entries {});
        auto& marker = open.processor.getModifiedMarker();
        // The watch must begin before the action, or an unmodified marker would prove nothing.
        marker.startWatching();
        auto infoDump = open.listenTo (Param::infoDump);

        act (open);
        // InfoDump changes a while after the action, so it must be read only after this.
        open.letTimePass();

        // The host still hears that there is something new to save.
        EXPECT_EQ (infoDump.take(), "(v)");
        EXPECT_FALSE (marker.isModified());
    }
}

TEST (PluginEditor, LeavesTheKeysToTheHostAfterAnyClick)
{
    OpenEditor open;
    auto& window = *open.window;
    // Kept by reference, to click it and to read its state after every other click.
    auto& inputTap = open.find<IOMeter>().inputTapButton;

    const struct
    {
        const char* name;
        std::function<void()> click;
    } clicks[] {
        { "the metal",
          [&] {
              open.click<MainGUI> ({ 20, 480, 10, 10 });
          } },
        { "a knob", [&] { window.click (open.slider (Param::input)); } },
        { "the wood",
          [&] {
              window.click (*open.editor, { 100, open.editor->getHeight() - 5 });
          } },
        { "a lamp",
          [&] {
              open.click<MainGUI> (layout::mainPanel::lsButton, { 0.6f, 0.5f });
          } },
        { "Polarity", [&] { open.click<TopBar> (layout::topBar::polarityButton); } },
        { "the input tap", [&] { window.click (inputTap); } },
    };

    for (const auto& [name, click] : clicks)
    {
        SCOPED_TRACE (name);
        click();

        // Taken after the click, which may itself change the tap or a parameter. From here on only
        // the keys can be the cause of a difference.
        const auto tapIsOn = inputTap.getToggleState();
        std::vector<float> values;

        for (auto* parameter : open.processor.getParameters())
            values.push_back (parameter->getValue());

        // These are keys to which a button or slider with the focus could respond.
        for (const auto key : { juce::KeyPress::returnKey, juce::KeyPress::spaceKey, juce::KeyPress::upKey })
            window.pressKey (juce::KeyPress (key));

        // A change that a key sets off by message must arrive before the values are compared.
        deliverMessages();

        EXPECT_EQ (inputTap.getToggleState(), tapIsOn);

        // InfoDump flips by itself a while after a click on the tap, to tell the host of the edit.
        for (auto* parameter : open.processor.getParameters())
        {
            if (parameter == open.state.getValueTreeState().getParameter (keys::infoDump))
                continue;

            EXPECT_EQ (parameter->getValue(), values[static_cast<size_t> (parameter->getParameterIndex())])
                << parameter->getName (99);
        }
    }

    // The one click on the tap, which was on, is all that reached the Default preset.
    EXPECT_EQ (static_cast<int> (open.processor.getPresets().readSetting (keys::inputMeterTap)), 1);
}

TEST (PluginEditor, KeepsItsLayoutAndTheStateInAgreement)
{
    const auto chunk =
        stateWith ({ { keys::deckExpanded, 1 }, { keys::lowerBarExpanded, 2 }, { keys::windowWidth, 1568 } });

    // A preset and the A/B switch keep the window's own layout, 784 by 300. A state from the host
    // brings its layout along: twice 784 by 457, the main panel with the lower bar.
    for (const auto& [recall, size] :
         { std::pair { byPreset, juce::Rectangle (784, 300) }, std::pair { byCompare, juce::Rectangle (784, 300) },
           std::pair { byHost, juce::Rectangle (1568, 914) } })
    {
        OpenEditor open;
        recall.run (open, chunk);
        open.letTimePass();
        EXPECT_EQ (open.editor->getLocalBounds(), size) << recall.name;

        // The new window is laid out from the state. The same size again shows that the state was
        // brought into line with the window and not just the window with itself.
        open.close();
        open.open();
        EXPECT_EQ (open.editor->getLocalBounds(), size) << recall.name;
    }
}

TEST (PluginEditor, RecallsLinkedKnobsAsTheyWereStored)
{
    const Recall byAutomation { "automation", [] (OpenEditor& open, const juce::MemoryBlock&)
                                {
                                    open.track.set (Param::output, 2.0f);
                                    // The input changes on another thread, from which an editor
                                    // hears of it differently than from its own. The join makes
                                    // sure that both values are set before messages are delivered.
                                    std::thread ([&] { open.track.set (Param::input, 6.0f); }).join();
                                } };

    const auto chunk = stateWith (mainPanelOnly, { { Param::input, 6.0f }, { Param::output, 2.0f } });

    for (const auto& recall : { byPreset, byCompare, byHost, byAutomation })
    {
        SCOPED_TRACE (recall.name);
        OpenEditor open;

        recall.run (open, chunk);
        deliverMessages();
        open.letTimePass();
        // If the recalled input were taken for a move of a linked knob, the output would be pushed
        // away from its stored 2.
        EXPECT_NEAR (open.get (Param::input), 6.0f, 1e-3f);
        EXPECT_NEAR (open.get (Param::output), 2.0f, 1e-3f);

        // Shows that the knobs are still linked: the input rises from 6 to 7, and the output falls
        // by as much, from 2 to 1.
        TestWindow::type (open.slider (Param::input), "7");
        EXPECT_NEAR (open.get (Param::output), 1.0f, 1e-3f);
    }
}

TEST (PluginEditor, TakesTheLinkFromARecalledState)
{
    // A stored link of 1 uncouples the knobs, as the check on the output shows. Unlike the layout,
    // it comes along with each of the three recalls.
    const auto chunk = stateWith ({ { keys::deckExpanded, 1 }, { keys::link, 1 } });

    for (const auto& recall : { byPreset, byCompare, byHost })
    {
        OpenEditor open;
        recall.run (open, chunk);
        open.letTimePass();

        TestWindow::type (open.slider (Param::input), "7");
        // With the knobs still linked, raising the input would have lowered the output below 0.
        EXPECT_NEAR (open.get (Param::output), 0.0f, 1e-3f) << recall.name;
    }
}

TEST (PluginEditor, CoversItsControlsWithTheAboutWindowUntilAClick)
{
    OpenEditor open;
    auto& aboutWindow = open.find<VersionWindowGui>();
    const auto before = snapshot (*open.editor);

    // The first place lies on the top strip, outside the About window, and the second inside it. A
    // click on either must close it.
    for (const auto& place : { juce::Point (17, 13), juce::Point (392, 150) })
    {
        open.openSettingsMenu();
        chooseFromMenu ("About");

        EXPECT_TRUE (aboutWindow.isShowing());
        // Centred over 784 by 300: (784 - 392) / 2 = 196 and (300 - 255) / 2 = 22.5, cut to 22.
        EXPECT_EQ (aboutWindow.getBounds(), juce::Rectangle (196, 22, 392, 255));
        EXPECT_FALSE (open.find<MainGUI>().isShowing());

        // The bare strip at the top, under a fifth of 0x23.
        EXPECT_NEAR (snapshot (*open.editor).getPixelAt (200, 12).getRed(),
                     0.8 * before.getPixelAt (200, 12).getRed() + 7, 3);

        open.window->click (*open.editor, place);
        EXPECT_FALSE (aboutWindow.isShowing());
        EXPECT_TRUE (open.find<MainGUI>().isShowing());
        // The click is spent on closing and must not also reach a control underneath.
        EXPECT_EQ (open.get (Param::bypass), 0.0f);
    }
}

// Strongest in a process of its own, as ctest runs it, where no other test has decoded anything.
TEST (PluginEditor, SpendsNothingOnWhatItDoesNotShow)
{
    const auto countDecoded = []
    {
        // A sample of images from the deck, the lower bar and the main panel, none of which may be
        // needed for the window opened below.
        return std::ranges::count_if (std::array { artwork::deckBackground, artwork::leftReel900, artwork::powerLamp,
                                                   artwork::barBackground, artwork::logo, artwork::gainReductionLabel,
                                                   imagesOf (SliderImages::delayKnob, false).frames,
                                                   imagesOf (SliderImages::silverKnob, false).frames,
                                                   imagesOf (SliderImages::mix, false).frames },
                                      isDecoded);
    };

    const auto before = countDecoded();
    OpenEditor open;
    open.track.set (thru);
    open.letTimePass();
    // Taking a snapshot paints the whole editor, which is when an image that it draws after all
    // would be decoded.
    snapshot (*open.editor);

    EXPECT_EQ (countDecoded(), before);
    // The parts that are not in use must keep their timers stopped too, or they would cost time
    // without drawing anything.
    EXPECT_FALSE (open.find<FXGUI>().transportTimer.isTimerRunning());
    EXPECT_FALSE (open.find<BarGUI>().isTimerRunning());
    EXPECT_FALSE (open.find<MainGUI>().getBandEditor().rcDisplay.timer.isTimerRunning());
    EXPECT_FALSE (open.find<MainGUI>().getBandEditor().grMeter.timer.isTimerRunning());
}

TEST (PluginEditor, KeepsItsFilmstripsOnlyAtTheSizeThatItDrawsThem)
{
    const std::array strips { artwork::leftReel900,
                              artwork::rightReel900,
                              artwork::head,
                              artwork::blackNeedle,
                              artwork::redNeedle,
                              imagesOf (SliderImages::inputKnob, false).frames,
                              imagesOf (SliderImages::modulationKnob, false).frames };

    // Held by pointer, so that the window can be destroyed in the middle of the test.
    auto open = std::make_unique<OpenEditor> (bothSections);
    open->letTimePass();
    snapshot (*open->editor);

    for (const auto& strip : strips)
        EXPECT_FALSE (isHeld (strip)) << strip.resource;

    // At twice the size the frames are the strip's own, and when the window closes nothing is left.
    open->editor->setSize (1568, 2 * open->editor->getHeight());
    snapshot (*open->editor);
    // Ended by hand between two snapshots, so that the strip is looked for only after a paint at
    // the settled size.
    ScaledImage::endResizing();
    snapshot (*open->editor);
    EXPECT_TRUE (isHeld (artwork::leftReel900));

    // Destroys the editor along with its scaled images, after which no strip may be held by
    // anything else.
    open.reset();

    for (const auto& strip : strips)
        EXPECT_FALSE (isHeld (strip)) << strip.resource;
}

TEST (PluginEditor, FollowsAnotherInstanceIntoColourBlindModeAndOutlivesIt)
{
    OpenEditor open (mainPanelAndBar, { { Param::dlyOn, 1.0f }, { Param::lowShelfOn, 0.0f } });
    // Records how four controls look before the other instance changes the mode, as the reference
    // for both rounds.
    const Looks usual (open, { keys::lowShelfOn, keys::loFiOn, keys::dlySpeed, keys::flange });
    OpenEditor other;

    // One mark for each of the four controls, in the order above. The first round turns the mode
    // on and changes all but the flange; the second turns it off, and the usual looks must return.
    for (const auto* changes : { "xxx-", "----" })
    {
        other.openSettingsMenu();
        chooseFromMenu ("Colorblind mode");
        // Closed before the looks are compared, so that the mode has to hold without the window
        // that chose it.
        other.close();
        open.letTimePass();
        EXPECT_EQ (usual.getChanges(), changes);

        other.open();
    }
}

TEST (PluginEditor, OpensAndClosesAHundredTimesWhileAudioRuns)
{
    OpenEditor open (bothSections);
    std::atomic<int> blocks { 0 };

    // Declared after `open` and `blocks`, and so destroyed first: its destructor asks the loop to
    // stop and waits for it while both still exist.
    const std::jthread audio (
        [&] (const std::stop_token& stop)
        {
            const auto signal = whiteNoise (0.2, open.track.format.blockSize, 2);

            for (; ! stop.stop_requested(); ++blocks)
            {
                // The input runs through 0 to 6, and the tape mode changes every five blocks:
                // blocks 0 to 4 give 0, 5 to 9 give 1. The editor thus has something to follow all
                // the time.
                open.track.set ({ { Param::input, static_cast<float> (blocks % 7) },
                                  { Param::tapeMode, static_cast<float> (blocks / 5 % 2) } });
                open.track.render (signal);
            }
        });

    for (int round = 0; round < 100; ++round)
    {
        // Goes on delivering messages until the audio thread has finished another block, so that
        // every round overlaps with rendering.
        for (const int seen = blocks; blocks == seen;)
            deliverMessages();

        // Each window is caught at something else.
        if (round % 10 == 0)
            snapshot (*open.editor);
        else if (round % 10 == 1)
            open.clickBarToggle();
        else if (round % 10 == 2)
            open.click<TopBar> (layout::topBar::abButton);
        else
            open.window->moveTo (open.slider (Param::output));

        // The pointer was moved to the output knob just above, so in these rounds the window
        // closes while the knob is held down.
        if (round % 10 == 3)
            open.window->press();

        open.close();
        // Messages still under way to the closed window arrive here, when it is gone and before
        // the next one opens.
        deliverMessages();
        open.open();
    }

    EXPECT_TRUE (open.find<MainGUI>().isShowing());
}

} // namespace q570::test
