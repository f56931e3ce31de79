/*
 * Polls the engine on a timer, turns the bands' settings and gain meters into two curves, and
 * paints them with a marker for each band. updateCurves rebuilds the plot first, since the marker
 * positions and both curves are measured on it, and then asks for a repaint. The markers are only
 * painted; the clicks go to transparent buttons laid over them, which set the band selector.
 */
#include "editor/panels/StaticRCComponent.h"

#include "core/PluginProcessor.h"
#include "editor/Fonts.h"

namespace q570
{
namespace
{
constexpr int tickMs = 100;
constexpr auto smallestRangeDb = 1.0f, largestRangeDb = 12.0f;
constexpr auto curveThickness = 2.0f;

juce::Colour colourOf (int band)
{
    // The index counts from 0, while the selector, the router and the marker's text count from 1.
    constexpr std::array<juce::uint32, numBands> bandColours { 0xff008000, 0xff0000ff, 0xffa52a2a, 0xffdaa520,
                                                               0xff8a2be2 };
    return juce::Colour (bandColours[static_cast<size_t> (band)]);
}

juce::Path pathThrough (const ResponsePlot::Curve& points)
{
    juce::Path path;

    for (const auto& point : points)
    {
        // The first point is known by its address. An empty curve never enters the loop, so
        // front() is not called on it and the path stays empty.
        if (&point == &points.front())
            path.startNewSubPath (point);
        else
            path.lineTo (point);
    }

    return path;
}

juce::Path regionBetween (ResponsePlot::Curve outline, const ResponsePlot::Curve& other)
{
    // Goes along one curve and back along the other, as in a0 a1 a2 b2 b1 b0, so that the outline
    // encloses the space between them. `outline` is a copy, and the caller's curve is left as it
    // was.
    outline.insert (outline.end(), other.rbegin(), other.rend());
    return pathThrough (outline);
}
} // namespace

StaticRCComponent::StaticRCComponent (PluginProcessor& owner, juce::Slider& bandSelector)
    : timer (*this, tickMs, [this] { updateCurves(); }),
      processor (owner)
{
    auto number = 0;

    for (auto& button : bandButtons)
    {
        // At zero alpha a button is invisible but still takes clicks, where a hidden one would
        // not.
        button.setAlpha (0.0f);
        // Each lambda holds its own number, from 1 upwards, but refers to the slider, which has to
        // outlive the buttons.
        button.onClick = [&bandSelector, band = ++number] { bandSelector.setValue (band); };
        addAndMakeVisible (button);
    }
}

void StaticRCComponent::resized()
{
    if (isShowing())
        updateCurves();
}

float StaticRCComponent::readSlot (int band, BandSlot slot) const
{
    return processor.getEngineReadings().getVoicingSlot (band, slot);
}

void StaticRCComponent::updateCurves()
{
    const auto storedRange = static_cast<float> (processor.getState().getStateValue (keys::displayRange));
    // The clamp also keeps the range above zero, which yOf needs to map decibels to pixels.
    plot = { getLocalBounds(), std::clamp (storedRange, smallestRangeDb, largestRangeDb) };

    std::vector<ResponsePlot::Peak> setPeaks, livePeaks;

    for (int band = 0; band < numBands; ++band)
    {
        // Bands that are off keep their marker and button too, so they can still be selected.
        bandButtons[static_cast<size_t> (band)].setBounds (getMarkerArea (band).toNearestInt());

        // Slots are floats, so a switch is read against 0.5. Until a sample rate is known no
        // filter can be designed, and both curves stay flat at 0 dB.
        if (readSlot (band, BandSlot::on) > 0.5f && processor.getSampleRate() > 0.0)
        {
            const auto frequency = readSlot (band, BandSlot::frequency), q = readSlot (band, BandSlot::q);
            setPeaks.push_back ({ frequency, q, readSlot (band, BandSlot::gain) });
            // Differs from the set peak only in its gain, so the area between the curves shows how
            // far the bands are from their settings.
            livePeaks.push_back ({ frequency, q, processor.getEngineReadings().getGainMeter (band) });
        }
    }

    setCurve = plot.computeMagnitudes (setPeaks, processor.getSampleRate());
    liveCurve = plot.computeMagnitudes (livePeaks, processor.getSampleRate());
    repaint();
}

void StaticRCComponent::paint (juce::Graphics& g)
{
    // A selection of 0 becomes -1, which the range checks below treat as no band.
    const auto selectedBand = processor.getRouter().getBandSelect() - 1;

    plot.drawGrid (g);

    if (juce::isPositiveAndBelow (selectedBand, numBands))
        drawKeyPassband (g, selectedBand);

    g.setColour (juce::Colours::red);
    g.strokePath (pathThrough (liveCurve), juce::PathStrokeType (curveThickness));

    plot.drawLabels (g);

    g.setColour (juce::Colours::white);
    g.strokePath (pathThrough (setCurve), juce::PathStrokeType (curveThickness));

    g.setColour (juce::Colours::red.withAlpha (0.5f));
    g.fillPath (regionBetween (liveCurve, setCurve));

    for (int band = 0; band < numBands; ++band)
        drawMarker (g, band, 1.0f);

    // Draws the selected marker a second time, so that it lies in front of any it overlaps.
    if (juce::isPositiveAndBelow (selectedBand, numBands))
        drawMarker (g, selectedBand, 0.9f);

    g.setColour (juce::Colours::orange);
    g.drawRoundedRectangle (plot.getLabelArea(), 4.0f, 1.0f);
}

void StaticRCComponent::drawKeyPassband (juce::Graphics& g, int band) const
{
    const auto low = plot.xOf (readSlot (band, BandSlot::keyHighPass));
    const auto high = plot.xOf (readSlot (band, BandSlot::keyLowPass));
    // The two edges may come in either order, so the left one and the distance are worked out. On
    // a plot 400 pixels wide that starts at x = 20, 100 Hz and 1 kHz give about 141 and 262, a
    // band 121 pixels wide.
    const auto area = plot.getPlotArea().withX (std::min (low, high)).withWidth (std::abs (high - low));

    g.setColour (juce::Colours::lightgrey);

    for (const auto x : { low, high })
        g.drawVerticalLine (static_cast<int> (x), area.getY(), area.getBottom());

    g.setColour (colourOf (band).withAlpha (band == 0 ? 0.3f : 0.4f));
    g.fillRect (area);

    g.setColour (juce::Colours::white);
    g.setFont (editorFont (0.1f * area.getHeight()));
    g.drawFittedText ("SC AREA", area.toNearestInt(), juce::Justification::centredTop, 3);
}

juce::Rectangle<float> StaticRCComponent::getMarkerArea (int band) const
{
    const auto marker = plot.getPlotArea().getProportion (juce::Rectangle { 0.0f, 0.0f, 0.05f, 0.15f });

    // Centres the marker on the band's frequency. updateCurves uses the same rectangle for the
    // button, which keeps the click target on the picture.
    return marker.withPosition (plot.xOf (readSlot (band, BandSlot::frequency)) - marker.getWidth() / 2,
                                0.9f * plot.getPlotArea().getHeight());
}

void StaticRCComponent::drawMarker (juce::Graphics& g, int band, float textOpacity) const
{
    const auto area = getMarkerArea (band);

    g.setColour (colourOf (band));
    g.fillRoundedRectangle (area, 0.3f * area.getHeight());

    g.setColour (juce::Colours::white.withAlpha (textOpacity));
    g.setFont (editorFont (0.13f * plot.getPlotArea().getHeight()));
    g.drawText (juce::String (band + 1), area, juce::Justification::centred, false);
}

} // namespace q570
