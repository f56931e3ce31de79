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
    // With Q570_SEED set every instance hisses and drifts alike, so that renders of two builds, or on two
    // systems, can be compared sample by sample.
    if (const auto seed = juce::SystemStats::getEnvironmentVariable ("Q570_SEED", {}); seed.isNotEmpty())
        return new q570::PluginProcessor (seed.getLargeIntValue());

    return new q570::PluginProcessor;
}
