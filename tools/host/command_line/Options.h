#pragma once

#include "tools/host/audio/HostedPlugin.h"

#include <optional>

namespace q570::host
{

/** The bundle that was built together with this host. */
juce::File getBuiltBundle();

/** What the command line asks for. */
struct Options
{
    enum class Mode
    {
        render,
        generate,
        window,
        console,
        list,
        help
    };

    /** Throws a Failure for arguments that make no sense. */
    static Options parse (juce::StringArray arguments);

    Mode mode = Mode::render;
    juce::File bundle = getBuiltBundle();
    std::optional<juce::File> input; // none stands for the generated signal
    juce::File output;
    juce::StringArray assignments;
    std::optional<juce::File> stateToLoad, stateToSave;
    int blockSize = Setup {}.blockSize;
    juce::AudioProcessor::ProcessingPrecision precision = Setup {}.precision;
    bool startsStopped = false;
};

} // namespace q570::host
