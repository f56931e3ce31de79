/*
 * Draws the about window in proportions of its own size, so that it keeps its look at whatever
 * bounds its parent gives it. The short constructor feeds this build's details to the long one,
 * which sets the design size. `paint` puts the logo on the left and the result of `getText` on the
 * right, while `resized` keeps the link near the bottom edge.
 */
#include "editor/panels/VersionWindowGui.h"

#include "core/PluginProcessor.h"
#include "editor/Fonts.h"

#include <BuildInfo.h>

namespace q570
{
namespace
{
constexpr int designWidth = 500, designHeight = 250;
constexpr auto designFontHeight = 15.0f;
// Four paragraphs and the blank lines between them take seven lines, which leaves three for
// wrapping.
constexpr int maximumLines = 10, lettersOfSystemName = 7;

juce::String shortened (const juce::String& address)
{
    // An address without a scheme loses only its trailing slashes.
    return address.fromLastOccurrenceOf ("://", false, false).trimCharactersAtEnd ("/");
}
} // namespace

VersionWindowGui::VersionWindowGui (const PluginProcessor& owner)
    : VersionWindowGui (owner, buildInfo::date, juce::String::fromUTF8 (buildInfo::webAddress))
{
}

VersionWindowGui::VersionWindowGui (const PluginProcessor& owner, juce::String date, const juce::String& webAddress)
    : webLinkButton (shortened (webAddress), juce::URL (webAddress)),
      processor (owner),
      buildDate (std::move (date))
{
    if (webAddress.isNotEmpty())
        addAndMakeVisible (webLinkButton);

    setSize (designWidth, designHeight);
}

juce::String VersionWindowGui::getText() const
{
    const auto copyrightSign = juce::String::charToString (0xa9);

    const juce::StringArray paragraphs {
        juce::String (productName) + " v" + buildInfo::version,
        "Build date: " + buildDate,
        copyrightSign + " " + buildDate.getLastCharacters (4) + " Zendrik",
        processor.wrapperTypeName + " plug-in for " + processor.osName.substring (0, lettersOfSystemName),
    };

    return paragraphs.joinIntoString ("\n\n");
}

void VersionWindowGui::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.fillRoundedRectangle (area, 0.03f * area.getWidth());

    const auto logoSize = 0.3f * area.getWidth();
    logoImage.draw (g, juce::Rectangle { logoSize, logoSize }.withCentre (area.getRelativePoint (0.2f, 0.5f)));

    // At 500 by 250 this is the right 200 pixels, whose centre at 80% of the width mirrors the
    // logo's at 20%.
    const auto textArea = getLocalBounds().removeFromRight (getHeight() * 4 / 5);
    g.setColour (juce::Colours::white);
    // The font follows the height alone: 15 at 250, 30 at 500.
    g.setFont (editorFont (area.getHeight() * designFontHeight / designHeight));
    g.drawFittedText (getText(), textArea, juce::Justification::centred, maximumLines, 1.0f);
}

void VersionWindowGui::resized()
{
    const juce::Rectangle link { getWidth() * 60 / 100, getHeight() * 7 / 100 };
    webLinkButton.setBounds (link.withCentre ({ getWidth() / 2, getHeight() * 95 / 100 }));
}

} // namespace q570
