#include <gmock/gmock.h>
#include <juce_graphics/juce_graphics.h>

namespace q570::test
{
namespace
{
using testing::ContainsRegex;

struct Outcome
{
    std::string output;
    juce::uint32 exitCode;
};

/** Runs the host's program in the home folder, on a display of its own. */
Outcome runConsole (const juce::String& commands)
{
    juce::ChildProcess shell;
    shell.start (
        { "sh", "-c", R"(cd && printf %s "$0" | "$1" "$2" --console)", commands, Q570_WITH_DISPLAY, Q570_HOST });
    const auto output = shell.readAllProcessOutput();
    shell.waitForProcessToFinish (-1);
    return { output.toStdString(), shell.getExitCode() };
}
} // namespace

TEST (Console, PicturesAndMeasuresAPlayingWindow)
{
    const auto [output, exitCode] = runConsole ("screenshot window.png\nmeasure 0.5\nsecond\nclose\nopen\n");

    EXPECT_EQ (exitCode, 0U) << output;
    EXPECT_THAT (output, testing::Not (testing::HasSubstr ("JUCE Assertion failure")));
    EXPECT_THAT (output, ContainsRegex ("(opened in [0-9]+ ms.*){3}"));
    EXPECT_THAT (output, ContainsRegex ("window [0-9.]+ %, audio [0-9.]+ %, others [0-9.]+ %, added [1-9][0-9]+ MB"));

    const auto picture = juce::ImageFileFormat::loadFrom (juce::File { "~/window.png" });
    ASSERT_EQ (picture.getBounds(), juce::Rectangle (784, 630));

    // The cheeks are wooden, so the picture is in its place and has its colours in order.
    for (const auto x : { 10, 774 })
        EXPECT_GT (picture.getPixelAt (x, 500).getRed(), picture.getPixelAt (x, 500).getBlue());
}

TEST (Console, StopsAtACommandThatFails)
{
    const auto [output, exitCode] = runConsole ("close\nscreenshot window.png\nget Input\n");

    EXPECT_NE (exitCode, 0U);
    EXPECT_THAT (output, testing::EndsWith ("The window is closed\n"));
}

} // namespace q570::test
