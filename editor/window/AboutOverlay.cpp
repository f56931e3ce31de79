/*
 * Covers a window with a blurred, tinted still of it and shows the about window on top until a
 * click closes both. `openOver` takes the picture and `paint` draws it; `mouseDown` drops it and
 * then calls `onClose`, which must be set by then.
 */
#include "editor/window/AboutOverlay.h"

namespace q570
{
namespace
{
constexpr int blurKernelSize = 7;
constexpr auto blurRadius = 3.0f;

constexpr juce::uint32 overlayColour = 0xff232323;
constexpr auto overlayOpacity = 0.2f;

juce::Image blur (const juce::Image& source)
{
    juce::ImageConvolutionKernel kernel (blurKernelSize);
    kernel.createGaussianBlur (blurRadius);

    auto blurred = source.createCopy();
    // Reads the source and writes to the copy, so that pixels already blurred don't feed into
    // their neighbours.
    kernel.applyToImage (blurred, source, source.getBounds());
    return blurred;
}
} // namespace

AboutOverlay::AboutOverlay (PluginProcessor& processor) : aboutWindow (processor)
{
    // Only the link takes clicks; all others fall through to this component.
    aboutWindow.setInterceptsMouseClicks (false, true);
    addAndMakeVisible (aboutWindow);
}

void AboutOverlay::openOver (juce::Component& window)
{
    // Taken before the overlay shows, or it would be in its own picture if the window holds it.
    blurredSnapshot = blur (window.createComponentSnapshot (window.getLocalBounds()));
    setVisible (true);
}

void AboutOverlay::cover (juce::Rectangle<int> window, juce::Rectangle<int> mainPanel)
{
    setBounds (window);
    // A main panel of 1000 by 250 gives 500 by 250, in the middle of the window.
    aboutWindow.setBounds (getLocalBounds().withSizeKeepingCentre (mainPanel.getWidth() / 2, mainPanel.getHeight()));
}

void AboutOverlay::paint (juce::Graphics& g)
{
    g.drawImage (blurredSnapshot, getLocalBounds().toFloat());
    g.fillAll (juce::Colour (overlayColour).withAlpha (overlayOpacity));
}

void AboutOverlay::mouseDown (const juce::MouseEvent&)
{
    setVisible (false);
    blurredSnapshot = {};
    onClose();
}

} // namespace q570
