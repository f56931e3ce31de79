/*
 * Maps frequency and level to pixels, and uses that one mapping for the grid, the labels and the
 * curves, so that they line up. The plot lies inside the label area, which lies inside the
 * component's bounds. Curves are returned as points for the caller to draw, and drawGrid has to
 * come first because it fills the whole background.
 */
#include "editor/panels/ResponsePlot.h"

#include "dsp/util/DesignFrequency.h"
#include "dsp/util/Levels.h"
#include "editor/Fonts.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{
namespace
{
constexpr std::array gridFrequencies { 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000 };
// These fractions are exact in binary, which lets drawLabels compare one with 0 to find the middle
// line.
constexpr std::array gridFractionsOfRange { -1.0f, -0.5f, 0.0f, 0.5f, 1.0f };
constexpr float lowestFrequency = gridFrequencies.front(), highestFrequency = gridFrequencies.back();

constexpr auto labelHeight = 10.0f;
constexpr juce::uint32 zeroLineColour = 0xff00ac01;

juce::String frequencyLabel (int hertz)
{
    // The division drops any remainder, so from 1000 up only whole thousands are labelled
    // correctly: 20000 gives "20kHz", but 1500 would give "1kHz".
    return hertz < 1000 ? juce::String (hertz) + "Hz" : juce::String (hertz / 1000) + "kHz";
}
} // namespace

ResponsePlot::ResponsePlot (juce::Rectangle<int> componentBounds, float rangeDb)
    : bounds (componentBounds.toFloat()),
      range (rangeDb)
{
}

juce::Rectangle<float> ResponsePlot::getLabelArea() const
{
    return bounds.reduced (20.0f, 0.0f).withTrimmedTop (12.0f).withTrimmedBottom (2.0f);
}

juce::Rectangle<float> ResponsePlot::getPlotArea() const
{
    // In a component of 440 by 200 pixels, the label area is 400 by 186 at (20, 12), and the plot
    // is 400 by 178 at (20, 16).
    return getLabelArea().reduced (0.0f, 4.0f);
}

float ResponsePlot::xOf (float frequency) const
{
    // The lower limit keeps zero away from the logarithm. On this scale 100 Hz lies 0.303 of the
    // way across and 1 kHz 0.606. Above 20 kHz the result runs past the right edge.
    const auto position = juce::mapFromLog10 (std::max (frequency, lowestFrequency), lowestFrequency, highestFrequency);
    return getPlotArea().getRelativePoint (position, 0.0f).x;
}

float ResponsePlot::yOf (float decibels) const
{
    // The target range is reversed because y grows downwards: `range` lands on the top edge and
    // `-range` on the bottom.
    return juce::jmap (decibels, -range, range, getPlotArea().getBottom(), getPlotArea().getY());
}

ResponsePlot::Curve ResponsePlot::computeMagnitudes (const std::vector<Peak>& peaks, double sampleRate) const
{
    using Coefficients = juce::dsp::IIR::Coefficients<double>;

    std::vector<Coefficients::Ptr> filters;
    filters.reserve (peaks.size());

    // makePeakFilter expects a linear gain factor, hence the conversion from decibels.
    for (const auto& peak : peaks)
        filters.push_back (Coefficients::makePeakFilter (sampleRate, holdBelowNyquist (peak.frequency, sampleRate),
                                                         peak.q, dbToGain (peak.gainDb)));

    const auto area = getPlotArea();
    Curve curve;

    for (int column = 0; column < static_cast<int> (area.getWidth()); ++column)
    {
        const auto offset = static_cast<float> (column);
        // The inverse of xOf: halfway across, the frequency is about 447 Hz, the geometric mean of
        // the two ends.
        const double frequency = juce::mapToLog10 (offset / area.getWidth(), lowestFrequency, highestFrequency);
        auto magnitude = 1.0;

        // Filters in series multiply their magnitudes, which adds their decibels. With no filters
        // the magnitude stays 1 and the curve is a flat line at 0 dB. JUCE expects no frequency
        // above half the sample rate, so at 32 kHz the columns beyond 16 kHz repeat the value
        // there.
        for (const auto& filter : filters)
            magnitude *= filter->getMagnitudeForFrequency (std::min (frequency, sampleRate / 2), sampleRate);

        const juce::Point point { area.getX() + offset, yOf (static_cast<float> (gainToDb (magnitude))) };
        curve.push_back (column == 0 ? point : area.getConstrainedPoint (point));
    }

    return curve;
}

void ResponsePlot::drawGrid (juce::Graphics& g) const
{
    const auto area = getPlotArea();

    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::whitesmoke);

    for (const auto frequency : gridFrequencies)
        g.drawVerticalLine (static_cast<int> (xOf (static_cast<float> (frequency))), area.getY(), area.getBottom());

    for (const auto fraction : gridFractionsOfRange)
        g.drawHorizontalLine (static_cast<int> (yOf (fraction * range)), area.getX(), area.getRight());
}

void ResponsePlot::drawLabels (juce::Graphics& g) const
{
    const auto font = editorFont (labelHeight);
    g.setFont (font);
    g.setColour (juce::Colours::lightgrey);

    for (const auto frequency : gridFrequencies)
    {
        const auto text = frequencyLabel (frequency);
        const auto width = textWidth (font, text);
        const juce::Rectangle area { xOf (static_cast<float> (frequency)) - width / 2, 1.0f, width, labelHeight };
        g.drawText (text, area.expanded (1.0f, 0.0f), juce::Justification::centred);
    }

    for (const auto fraction : gridFractionsOfRange)
    {
        const auto decibels = fraction * range;
        const auto area = bounds.withY (yOf (decibels) - labelHeight / 2).withHeight (labelHeight);

        // The colour is set for each label because only the one for 0 dB differs. Its grid line
        // keeps the colour of the others.
        g.setColour (fraction == 0.0f ? juce::Colour (zeroLineColour) : juce::Colours::lightgrey);
        g.drawText ((decibels > 0.0f ? "+" : "") + juce::String (decibels, 1), area, juce::Justification::centredRight);
    }
}

} // namespace q570
