/*
 * Listens to all of a plug-in's parameters for as long as the reporter lives and prints a line for
 * each value change and each start or end of a gesture.
 */
#include "tools/host/window/Reporter.h"

#include "tools/host/audio/DisplayedText.h"

namespace q570::host
{

Reporter::Reporter (juce::AudioProcessor& plugin, std::ostream& stream)
    : parameters (plugin.getParameters()),
      output (stream)
{
    for (auto* parameter : parameters)
        parameter->addListener (this);
}

Reporter::~Reporter()
{
    for (auto* parameter : parameters)
        parameter->removeListener (this);
}

void Reporter::print (const juce::String& line)
{
    // Held until the line is flushed, so that lines from two threads cannot mix.
    const std::scoped_lock lock { outputMutex };
    output << line << std::endl;
}

void Reporter::parameterValueChanged (int index, float)
{
    print ("change " + assignmentOf (*parameters[index]));
}

void Reporter::parameterGestureChanged (int index, bool isStarting)
{
    print ((isStarting ? "begin " : "end ") + nameOf (*parameters[index]));
}

} // namespace q570::host
