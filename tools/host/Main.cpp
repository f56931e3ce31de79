/*
 * Starts JUCE, hands the arguments without the program's name to runCommandLine() and exits with
 * its result.
 */
#include "tools/host/command_line/CommandLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    return q570::host::runCommandLine ({ argv + 1, argc - 1 }, std::cout, std::cerr);
}
