#pragma once

#include <juce_graphics/juce_graphics.h>

namespace q570
{

/** The embedded typeface, which has the one weight. JUCE 7 and 8 make fonts differently, so all are made here. */
juce::Font editorFont (float height);

float textWidth (const juce::Font&, const juce::String&);

juce::Typeface::Ptr editorTypeface();

} // namespace q570
