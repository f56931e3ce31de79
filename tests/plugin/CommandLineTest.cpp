/*
 * Runs the command-line host inside the test process, through runCommandLine() with string streams
 * for its output and errors, and compares the exit code, the texts and the files it leaves. Each
 * fixture test works in its own current folder, so command lines can use bare file names. The last
 * test skips the command line and sets parameters on a HostedPlugin directly.
 */
#include "tools/host/command_line/CommandLine.h"

#include "tests/support/signals/Measurements.h"
#include "tools/host/Failure.h"
#include "tools/host/audio/DisplayedText.h"
#include "tools/host/audio/Files.h"
#include "tools/host/command_line/Options.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include <sys/resource.h>

namespace q570::test
{
namespace
{
using testing::HasSubstr;

/** Runs the host in a folder that holds a second of stereo noise as in.wav. */
class CommandLine : public testing::Test
{
protected:
    CommandLine()
    {
        folder.createDirectory();
        // The folder has to exist before it can become the current one, and relative names such as
        // in.wav are resolved against it.
        folder.setAsCurrentWorkingDirectory();
        host::writeRecording (file ("in.wav"), { whiteNoise (0.25, 44100, 2), 44100.0 });
    }

    ~CommandLine() override { previousFolder.setAsCurrentWorkingDirectory(); }

    int run (const juce::String& commandLine)
    {
        // Splits at spaces outside single quotes. The quotes stay on the tokens until unquoted()
        // removes them, so 'Tape SW=THRU' arrives as one argument with its space.
        auto arguments = juce::StringArray::fromTokens (commandLine, " ", "'");

        for (auto& argument : arguments)
            argument = argument.unquoted();

        // Fresh streams let a test with several runs judge each by its own output.
        output = {};
        errors = {};
        return host::runCommandLine (arguments, output, errors);
    }

    juce::File file (const char* name) const { return folder.getChildFile (name); }
    int countFiles() const { return folder.getNumberOfChildFiles (juce::File::findFiles); }

    // Members are initialised before the constructor's body runs, so this still gets the folder
    // from before the change.
    const juce::File previousFolder = juce::File::getCurrentWorkingDirectory();
    const juce::File folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("audio");
    std::ostringstream output, errors;
};
} // namespace

TEST_F (CommandLine, RendersAFileInTimeWithItsInput)
{
    auto expected = host::readRecording (file ("in.wav")).samples;
    // With the tape on THRU, the output should be the input lowered by 6 dB, so the input itself
    // serves as the reference.
    expected.applyGain (fromDb (-6.0));

    // The extremes are blocks of a single sample and a block longer than the whole file of 44100
    // samples.
    for (const juce::String options : { "", " --block 1 --precision double", " --block 65536 --precision float" })
    {
        ASSERT_EQ (run ("in.wav out.wav --set 'Tape SW=THRU' --set Output=-6" + options), 0) << errors.str();
        const auto result = host::readRecording (file ("out.wav"));

        EXPECT_EQ (result.sampleRate, 44100.0);
        ASSERT_EQ (result.samples.getNumSamples(), expected.getNumSamples());
        // Noise cancels this far only if both are aligned, so a delay left in the file would fail
        // here.
        EXPECT_LT (nullDepthDb (result.samples, expected), -60.0) << options;
    }
}

TEST_F (CommandLine, RendersAGeneratedSignal)
{
    ASSERT_EQ (run ("--generate out.wav"), 0) << errors.str();

    EXPECT_NEAR (rmsDb (host::readRecording (file ("out.wav")).samples), -20.0, 6.0);
}

TEST_F (CommandLine, ListsTheParametersAsTheyAreSet)
{
    ASSERT_EQ (run ("--list --set hiss=40"), 0) << errors.str();

    EXPECT_THAT (output.str(), testing::ContainsRegex ("Hiss=40% +from \"OFF\" to \"100%\""));
}

TEST_F (CommandLine, RestoresTheStateThatItSaved)
{
    ASSERT_EQ (run ("in.wav first.wav --set Input=4 --set 'Tape SW=THRU' --save-state saved.state"), 0) << errors.str();
    // The pattern has to match the whole output, so nothing but the latency line may be printed.
    EXPECT_THAT (output.str(), testing::MatchesRegex ("latency [0-9]+ samples\n"));

    ASSERT_EQ (run ("--list --state saved.state"), 0) << errors.str();
    EXPECT_THAT (output.str(), testing::ContainsRegex ("Input=4.00 +from"));
    EXPECT_THAT (output.str(), testing::ContainsRegex ("Tape SW=THRU +from"));

    // The settings on the command line come after the state.
    ASSERT_EQ (run ("in.wav second.wav --state saved.state --set Input=0"), 0) << errors.str();
    // Input=0 overrides the saved 4 while THRU still comes from the state, so the second file must
    // match one made with THRU alone.
    ASSERT_EQ (run ("in.wav third.wav --set 'Tape SW=THRU'"), 0) << errors.str();
    EXPECT_LT (nullDepthDb (host::readRecording (file ("second.wav")).samples,
                            host::readRecording (file ("third.wav")).samples),
               -120.0);
}

TEST_F (CommandLine, AnswersAMistakeWithOneLineAndWritesNothing)
{
    juce::MemoryBlock wav;
    file ("in.wav").loadFileAsData (wav);
    // The first half keeps the header, which announces more audio than follows.
    file ("cut.wav").replaceWithData (wav.getData(), wav.getSize() / 2);
    file ("text.wav").replaceWithText ("not audio");
    host::writeRecording (file ("six.wav"), { constant (0.0, 100, 6), 48000.0 });
    // Counted after the test's own files are in place, so that a failed run which leaves an output
    // or a partial file changes the number.
    const auto numFiles = countFiles();

    const std::pair<const char*, const char*> cases[] {
        { "in.wav", "number of files" },
        { "in.wav out.wav --loud", "no option --loud" },
        { "in.wav out.wav --set", "--set needs a value" },
        { "in.wav out.wav --block 0", "block size" },
        { "in.wav out.wav --block 64k", "block size" },
        { "in.wav out.wav --precision half", "precision" },
        { "in.wav out.wav --set Input", "NAME=TEXT" },
        { "in.wav out.wav --set Drive=6", "no parameter named \"Drive\"" },
        { "in.wav out.wav --set Input=19", "from \"-18.00\" to \"18.00\"" },
        { "in.wav out.wav --plugin .", "not a VST3 plug-in" },
        { "absent.wav out.wav", "no such file" },
        { "in.wav out.wav --state absent.state", "no such file" },
        { "text.wav out.wav", "not a WAV or AIFF file" },
        { "cut.wav out.wav", "cut short" },
        { "six.wav out.wav", "6 channels" },
        { "in.wav absent/out.wav", "Cannot write" },
        { "in.wav .", "not a plain file" },
    };

    for (const auto& [commandLine, reason] : cases)
    {
        SCOPED_TRACE (commandLine);

        EXPECT_NE (run (commandLine), 0);
        EXPECT_THAT (errors.str(), HasSubstr (reason));
        EXPECT_EQ (std::ranges::count (errors.str(), '\n'), 1);
        EXPECT_EQ (countFiles(), numFiles);
    }
}

TEST_F (CommandLine, KeepsAnEarlierResultWhenTheNewOneDoesNotFit)
{
    file ("out.wav").replaceWithText ("earlier");

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Half the input's size is too little for a result of the same length. Only the soft limit
    // drops; the hard one stays, so the process may raise the limit again.
    const rlimit tight { static_cast<rlim_t> (file ("in.wav").getSize() / 2), usual.rlim_max };

    // By default this signal would end the test process. When it is ignored, the write fails with
    // an error that the host can report.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tight);
    const auto exitCode = run ("in.wav out.wav");
    // The limit is lifted before the checks, so that nothing they or later tests write is held to
    // it.
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_NE (exitCode, 0);
    EXPECT_THAT (errors.str(), HasSubstr ("Cannot write"));
    EXPECT_EQ (file ("out.wav").loadFileAsString(), "earlier");
    // Just in.wav and the earlier out.wav remain, with no partial file beside them.
    EXPECT_EQ (countFiles(), 2);
}

TEST (HostedPlugin, SetsOnlyWhatAParameterCanShow)
{
    host::HostedPlugin plugin { host::getBuiltBundle() };

    const std::pair<juce::String, const char*> understood[] {
        { "input = +6", "Input=6.00" },
        { "Input=-0.126", "Input=-0.13" },
        { "Hiss=50%", "Hiss=50%" },
        { "Hiss=0", "Hiss=OFF" },
        { "DLY LP=2.5k", "DLY LP=2.5 kHz" },
        { "DLY LP=7020 Hz", "DLY LP=7.0 kHz" },
        { "DLY Ips=15 ips", "DLY Ips=15 Ips" },
        { "Formula SW=456", "Formula SW=456" },
        { "Tape SW=thru", "Tape SW=THRU" },
        { "Bypass=1", "Bypass=ON" },
    };

    for (const auto& [typed, shown] : understood)
    {
        plugin.set (typed);
        // The name is the part before the equals sign, trimmed: "input = +6" gives "input", which
        // has to find the parameter shown as Input.
        const auto name = typed.upToFirstOccurrenceOf ("=", false, false).trim();
        // The value is read back as the parameter shows it, so -0.126 comes back as -0.13 and
        // "2.5k" as "2.5 kHz".
        EXPECT_EQ (host::assignmentOf (plugin.getParameter (name)), shown);
    }

    // Refused are a missing value, a wrong unit, a choice that does not exist and numbers out of
    // range, even by as little as 18.01 against a limit of 18.00.
    for (const auto* typed : { "Input=", "Input=loud", "Input=6 Hz", "Input=18.01", "Stage Focus=3", "DLY LP=30k",
                               "Formula SW=250", "Tape SW=OFF", "Bypass=maybe" })
        EXPECT_THROW (plugin.set (typed), host::Failure) << typed;
}

} // namespace q570::test
