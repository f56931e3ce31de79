#include "core/PluginProcessor.h"

namespace q570
{

bool PluginProcessor::hasEditor() const
{
    return false;
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return nullptr;
}

} // namespace q570

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new q570::PluginProcessor;
}
