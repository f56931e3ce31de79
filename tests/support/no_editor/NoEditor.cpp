#include "core/PluginProcessor.h"

namespace q570
{

// Stands in for the editor's side of the processor, in programs that link the core alone.
bool PluginProcessor::hasEditor() const
{
    return false;
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return nullptr;
}

} // namespace q570
