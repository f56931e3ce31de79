#pragma once

#include "editor/ScaledImage.h"

namespace q570
{

class PluginProcessor;

/** The about window: the logo, the version, the build's date and the format, and a link to the maker's web site. */
class VersionWindowGui final : public juce::Component
{
public:
    /** Tells of this build. */
    explicit VersionWindowGui (const PluginProcessor&);

    /** `date` ends with its year. An empty `webAddress` leaves the link out. */
    VersionWindowGui (const PluginProcessor&, juce::String date, const juce::String& webAddress);

    juce::String getText() const;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::HyperlinkButton webLinkButton;

private:
    const PluginProcessor& processor;
    const juce::String buildDate;
    ScaledImage logoImage { *this, artwork::logo };
};

} // namespace q570
