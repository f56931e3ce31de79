#include "tools/host/window/Screen.h"

#include "tools/host/Failure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace q570::host
{

Screen::Screen() : display (XOpenDisplay (nullptr), XCloseDisplay)
{
    if (display == nullptr)
        throw Failure { "There is no display on which to open the window" };
}

juce::Rectangle<int> Screen::getArea() const
{
    auto* screen = XDefaultScreenOfDisplay (display.get());
    return { XWidthOfScreen (screen), XHeightOfScreen (screen) };
}

juce::Rectangle<int> Screen::getAreaOf (const juce::Component& window) const
{
    const auto handle = reinterpret_cast<Window> (window.getWindowHandle());
    XWindowAttributes attributes {};
    Window child {};
    int x = 0, y = 0;

    XGetWindowAttributes (display.get(), handle, &attributes);
    XTranslateCoordinates (display.get(), handle, attributes.root, 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

juce::Image Screen::capture (juce::Rectangle<int> area) const
{
    area = area.getIntersection (getArea());

    if (area.isEmpty())
        return {};

    auto* pixels = XGetImage (display.get(), XDefaultRootWindow (display.get()), area.getX(), area.getY(),
                              static_cast<unsigned> (area.getWidth()), static_cast<unsigned> (area.getHeight()),
                              XAllPlanes(), ZPixmap);

    if (pixels == nullptr)
        throw Failure { "This display cannot be read back" };

    juce::Image image { juce::Image::RGB, area.getWidth(), area.getHeight(), false };
    const juce::Image::BitmapData bitmap { image, juce::Image::BitmapData::writeOnly };

    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            bitmap.setPixelColour (
                x, y, juce::Colour { static_cast<juce::uint32> (XGetPixel (pixels, x, y)) }.withAlpha (1.0f));

    XDestroyImage (pixels);
    return image;
}

} // namespace q570::host
