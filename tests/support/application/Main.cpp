#include "core/ProcessWideFlags.h"

#include <gmock/gmock.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace
{
/** Starts every test as in a new process with an empty home folder, so that none sees the user's presets. */
class FreshStart final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        home =
            juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("q570-" + juce::Uuid().toString());
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        q570::hissDimFlag = false;
        q570::colourBlindFlag = false;
        q570::inputMeterTap = true;
    }

    void OnTestEnd (const testing::TestInfo&) override { home.deleteRecursively(); }

    juce::File home;
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new FreshStart);

    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    return RUN_ALL_TESTS();
}
