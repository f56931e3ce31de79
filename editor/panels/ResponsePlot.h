#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace q570
{

/** The axes of a frequency response, 10 Hz to 20 kHz across and `rangeDb` either side of 0, in a component's pixels. */
class ResponsePlot
{
public:
    struct Peak
    {
        float frequency, q, gainDb;
    };

    using Curve = std::vector<juce::Point<float>>;

    ResponsePlot (juce::Rectangle<int> componentBounds, float rangeDb);

    juce::Rectangle<float> getPlotArea() const;
    juce::Rectangle<float> getLabelArea() const;

    float xOf (float frequency) const;
    float yOf (float decibels) const;

    /** The response of some peak filters in series: one point to a column, all but the first kept inside the plot. */
    Curve computeMagnitudes (const std::vector<Peak>&, double sampleRate) const;

    void drawGrid (juce::Graphics&) const;
    void drawLabels (juce::Graphics&) const;

private:
    juce::Rectangle<float> bounds;
    float range;
};

} // namespace q570
