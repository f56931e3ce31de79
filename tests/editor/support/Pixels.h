#pragma once

#include "editor/ImageCatalogue.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace q570::test
{

/** The component and its children as they are drawn, over nothing. */
juce::Image snapshot (juce::Component&, float scale = 1.0f);

/** The largest difference in any channel of any pixel, 0 to 255; 255 if the sizes differ. */
int largestDifference (const juce::Image&, const juce::Image&);

juce::Image frameOf (const Artwork&, int frame = 0);

struct Layer
{
    Artwork art;
    int frame = 0;
    juce::Point<int> corner {};
    float opacity = 1.0f;
};

/** Frames at their own size, each over the one before: what a component shows at twice its design size. */
juce::Image stackOf (juce::Rectangle<int> size, const std::vector<Layer>&);

} // namespace q570::test
