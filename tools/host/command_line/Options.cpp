/*
 * Turns the argument list into an Options value. parse takes arguments off the front, stores
 * options as they come and sets bare paths aside. assignFiles gives the paths their roles only at
 * the end, because a mode option may follow the paths and the mode decides how many files are
 * wanted. Values that make no sense throw a Failure along the way.
 */
#include "tools/host/command_line/Options.h"

#include "tools/host/Failure.h"

#include <map>

namespace q570::host
{
namespace
{
using Mode = Options::Mode;

// Rendering has no entry, as it is the mode left in place when none of these is given.
const std::map<juce::String, Mode> modeOptions { { "--generate", Mode::generate },
                                                 { "--window", Mode::window },
                                                 { "--console", Mode::console },
                                                 { "--list", Mode::list },
                                                 { "--help", Mode::help } };

juce::File toFile (const juce::String& path)
{
    // getChildFile returns an absolute path as it is, so both kinds of path work.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

int toBlockSize (const juce::String& text)
{
    constexpr int largest = 65536;
    const auto size = text.getDoubleValue();

    // The digit test refuses "-5", "1.5" and "1e3". Empty text passes it, but counts as 0 and
    // fails the lower limit. Comparing as a double keeps a very long number from wrapping into the
    // allowed range before the cast.
    if (! text.containsOnly ("0123456789") || size < 1 || size > largest)
        throw Failure { "The block size runs from 1 to " + juce::String (largest) + ", not " + text.quoted() };

    return static_cast<int> (size);
}

juce::AudioProcessor::ProcessingPrecision toPrecision (const juce::String& text)
{
    if (text != "float" && text != "double")
        throw Failure { "The precision is float or double, not " + text.quoted() };

    return text == "float" ? juce::AudioProcessor::singlePrecision : juce::AudioProcessor::doublePrecision;
}

void assignFiles (Options& options, const juce::StringArray& paths)
{
    const auto hasWindow = options.mode == Mode::window || options.mode == Mode::console;
    const auto hasOutput = options.mode == Mode::render || options.mode == Mode::generate;
    // A window's input is optional: with no path the generated signal plays.
    const auto hasInput = options.mode == Mode::render || (hasWindow && ! paths.isEmpty());

    // Rendering wants two paths, generating one, listing none, and a window none or one. Two paths
    // for a window still fail, since hasInput counts as one. Help accepts any number and ignores
    // them.
    if (options.mode != Mode::help && paths.size() != int { hasInput } + int { hasOutput })
        throw Failure { "Wrong number of files (--help shows the usage)" };

    if (hasInput)
        options.input = toFile (paths[0]);

    // The last path is the second one when rendering and the sole one when generating.
    if (hasOutput)
        options.output = toFile (paths.strings.getLast());
}
} // namespace

juce::File getBuiltBundle()
{
    // The macro's bytes are read as UTF-8, so a build path with accented letters survives.
    return { juce::String::fromUTF8 (Q570_BUNDLE) };
}

Options Options::parse (juce::StringArray arguments)
{
    Options options;
    juce::StringArray paths;

    while (! arguments.isEmpty())
    {
        const auto argument = arguments.strings.removeAndReturn (0);

        const auto takeValue = [&]
        {
            // Whatever comes next is the value, even if it looks like an option: "--set --list"
            // makes "--list" the assignment.
            if (arguments.isEmpty())
                throw Failure { argument + " needs a value" };

            return arguments.strings.removeAndReturn (0);
        };

        // A repeated option replaces the earlier one, modes included, but each --set adds to the
        // list. Since a leading "-" marks an option, a file of such a name has to be written as
        // "./-name".
        if (modeOptions.contains (argument))
            options.mode = modeOptions.at (argument);
        else if (argument == "--set")
            options.assignments.add (takeValue());
        else if (argument == "--block")
            options.blockSize = toBlockSize (takeValue());
        else if (argument == "--precision")
            options.precision = toPrecision (takeValue());
        else if (argument == "--state")
            options.stateToLoad = toFile (takeValue());
        else if (argument == "--save-state")
            options.stateToSave = toFile (takeValue());
        else if (argument == "--plugin")
            options.bundle = toFile (takeValue());
        else if (argument == "--stopped")
            options.startsStopped = true;
        else if (argument.startsWithChar ('-'))
            throw Failure { "There is no option " + argument + " (--help shows the usage)" };
        else
            paths.add (argument);
    }

    assignFiles (options, paths);
    return options;
}

} // namespace q570::host
