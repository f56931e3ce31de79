// Another host on the same machine, for the tests of the shared preset folder.
// usage: preset_writer NAME COUNT [--die]
//
// COUNT times it makes and prepares an instance, writes the setting NAME<n> into every preset, and prints that ID.
// With --die it is killed inside its first write to a file, while it holds the folder's lock.

#include "core/PluginProcessor.h"

#include <csignal>
#include <iostream>
#include <sys/resource.h>

namespace
{
void dieOnFirstWrite()
{
    const rlimit limit { 0, 0 };
    std::signal (SIGXFSZ, [] (int) { std::raise (SIGKILL); });
    setrlimit (RLIMIT_FSIZE, &limit);
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    const juce::StringArray arguments (argv + 1, argc - 1);

    if (arguments.contains ("--die"))
        dieOnFirstWrite();

    for (int number = 0; number < arguments[1].getIntValue(); ++number)
    {
        const auto instance = std::make_unique<q570::PluginProcessor>();
        instance->prepareToPlay (48000.0, 512);
        const auto id = arguments[0] + juce::String (number);

        if (! instance->getPresets().writeSettingToAllPresets (2, id))
            return 1;

        std::cout << id << std::endl;
    }

    return 0;
}
