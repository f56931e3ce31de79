#pragma once

#include <juce_graphics/juce_graphics.h>

namespace q570
{

/** Stretches an ARGB image over `target`, which need not lie on whole pixels, and returns every pixel that it touches.

    Each new pixel is the mean of the area that it covers. JUCE looks at four neighbours whatever the scale, which
    makes thin lines flicker and break up in a smaller copy.
*/
juce::Image resample (const juce::Image& source, juce::Rectangle<float> target);

} // namespace q570
