#pragma once

#include "tests/editor/support/TestWindow.h"

namespace q570::test
{

/** An empty panel on screen. At its usual width a design unit is a pixel, so that pictures are drawn as they are. */
struct TestPanel : juce::Component
{
    explicit TestPanel (int width = 1568) { setSize (width, 660); }

    void add (juce::Component& child, juce::Rectangle<int> area)
    {
        addAndMakeVisible (child);
        child.setBounds (area);
    }

    TestWindow window { *this };
};

} // namespace q570::test
