#include "editor/meters/BWLimiterGRMeter.h"

#include "editor/Fonts.h"
#include "editor/Repainting.h"

namespace q570::meters
{
namespace
{
constexpr int tickMs = 40, rampSteps = 220, stepsPerTick = 102, longestBelievableRepeat = 10;
constexpr auto smallestReading = 0.001f;

constexpr juce::uint32 textColour = 0xff32cd32;
constexpr auto fontHeightInMeter = 0.86f, fontWidthScale = 0.65f, textOffset = 0.05f;
} // namespace

BWLimiterGRMeter::BWLimiterGRMeter (MeterLevelSource gainReduction, MeterLevelSource counter)
    : timer (*this, tickMs, [this] { update(); }),
      gainReductionSource (std::move (gainReduction)),
      counterSource (std::move (counter))
{
    displayValue.reset (rampSteps);
}

void BWLimiterGRMeter::update()
{
    const auto counter = std::trunc (counterSource());
    const auto value = std::max (gainReductionSource(), smallestReading);

    if (value != previousValue)
    {
        displayValue.setTargetValue (value);
        repeatCount = 0;
    }
    else if (++repeatCount > longestBelievableRepeat && counter == previousCounter)
    {
        displayValue.setTargetValue (0.0f);
        repeatCount = 0;
    }

    previousValue = value;
    previousCounter = counter;

    setAndRepaint (*this, text, juce::String (displayValue.skip (stepsPerTick), 1));
}

void BWLimiterGRMeter::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    labelImage.draw (g, area);

    g.setFont (editorFont (fontHeightInMeter * area.getHeight()).withHorizontalScale (fontWidthScale));
    g.setColour (juce::Colour (textColour));
    g.drawText (text, area.withX (textOffset * area.getWidth()), juce::Justification::centred);
}

} // namespace q570::meters
