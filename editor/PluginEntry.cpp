#include "editor/PluginEditor.h"

// The processor's way to its editor is defined on this side, so that core/ knows nothing of the window.
namespace q570
{

bool PluginProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new PluginEditor (*this);
}

} // namespace q570

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new q570::PluginProcessor;
}
