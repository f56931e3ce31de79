/*
 * Turns the parsed command line into one run of the program: rendering to a file, showing a
 * window, listing parameters or printing the usage. The runs share helpers that pick the input,
 * derive the setup from it and load the plug-in with its state and settings. Errors travel as
 * exceptions up to runCommandLine, which turns them into a message and an exit code.
 */
#include "tools/host/command_line/CommandLine.h"

#include "tools/host/audio/DisplayedText.h"
#include "tools/host/audio/Files.h"
#include "tools/host/audio/Player.h"
#include "tools/host/command_line/Options.h"
#include "tools/host/window/Console.h"

#include <cstdlib>

namespace q570::host
{
namespace
{
constexpr auto usage = R"(A small VST3 host, in which to try and test the built plug-in.

usage: q570_host [OPTIONS] IN OUT           render a WAV or AIFF file to a 32-bit WAV file, latency compensated,
                                            and print the latency
       q570_host [OPTIONS] --generate OUT   render a generated signal
       q570_host [OPTIONS] --window [IN]    open the window, with the signal playing through it (unheard)
       q570_host [OPTIONS] --console [IN]   open the window, and obey commands until the standard input ends
       q570_host [OPTIONS] --list           list the parameters

options:
  --set NAME=TEXT            set a parameter as it is displayed, such as "Input=6" or "Tape SW=THRU"
  --block SAMPLES            the block size (512)
  --precision float|double   the sample type (float)
  --stopped                  open the window with the transport stopped and the input silent
  --plugin BUNDLE            load this bundle, not the one that was built with the host
  --state FILE               restore the plug-in's state from a file before the settings
  --save-state FILE          save the plug-in's state, with the settings made, to a file
)";

Recording getInput (const Options& options)
{
    return options.input ? readRecording (*options.input) : generateRecording();
}

Setup getSetup (const Options& options, const Recording& input, bool isOffline)
{
    // Rate and channel count follow the input, so a mono file at 44100 Hz runs the plug-in in mono
    // at 44100 Hz.
    return { input.sampleRate, options.blockSize, input.samples.getNumChannels(), options.precision, isOffline };
}

std::unique_ptr<HostedPlugin> loadPlugin (const Options& options)
{
    auto plugin = std::make_unique<HostedPlugin> (options.bundle);

    // The state goes in first, so that the settings override it instead of being overwritten.
    if (options.stateToLoad)
        plugin->restoreState (readWholeFile (*options.stateToLoad));

    // Applied in the order given, so the later of two settings for one parameter wins.
    for (const auto& assignment : options.assignments)
        plugin->set (assignment);

    // Comes last, so the file holds the restored state with the settings on top. A refused setting
    // throws before this and leaves the file unwritten.
    if (options.stateToSave)
        writeWholeFile (*options.stateToSave, plugin->saveState());

    return plugin;
}

void render (const Options& options, std::ostream& output)
{
    const auto input = getInput (options);
    const auto plugin = loadPlugin (options);
    plugin->prepare (getSetup (options, input, true));
    writeRecording (options.output, { plugin->render (input.samples), input.sampleRate });
    // Printed after the file is written, so a failed write leaves no latency line behind.
    output << "latency " << plugin->getInstance().getLatencySamples() << " samples\n";
}

void showWindow (const Options& options, std::ostream& output)
{
    const auto input = getInput (options);
    const Screen screen;
    const auto plugin = loadPlugin (options);
    plugin->prepare (getSetup (options, input, false));
    // Set before the player starts its thread, so that --stopped already holds for the first
    // block.
    plugin->getTransport().setPlaying (! options.startsStopped);
    // Declared after the plug-in, so it is destroyed first: the audio thread is joined before the
    // plug-in goes away.
    Player player { *plugin, input.samples };

    if (options.mode == Options::Mode::console)
    {
        // A temporary that lasts for this statement, so the console is gone before the player and
        // the plug-in are destroyed.
        Console { *plugin, player, screen, output }.run();
    }
    else
    {
        const PluginWindow window { plugin->getInstance() };
        juce::MessageManager::getInstance()->runDispatchLoop();
    }
}

void listParameters (const Options& options, std::ostream& output)
{
    const auto plugin = loadPlugin (options);

    // Padding to 24 characters lines up the ranges; a longer assignment is not cut.
    for (const auto* parameter : plugin->getInstance().getParameters())
        output << assignmentOf (*parameter).paddedRight (' ', 24) << ' ' << rangeOf (*parameter) << '\n';
}
} // namespace

int runCommandLine (const juce::StringArray& arguments, std::ostream& output, std::ostream& errors)
{
    try
    {
        // Parsing happens inside the try block, so bad arguments end in the same error line and
        // exit code as a failed run.
        switch (const auto options = Options::parse (arguments); options.mode)
        {
            case Options::Mode::render:
            case Options::Mode::generate: render (options, output); break;
            case Options::Mode::window:
            case Options::Mode::console: showWindow (options, output); break;
            case Options::Mode::list: listParameters (options, output); break;
            // Needs no plug-in, so the usage prints even when the bundle cannot be loaded.
            case Options::Mode::help: output << usage << '\n' << Console::usage; break;
        }

        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        errors << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace q570::host
