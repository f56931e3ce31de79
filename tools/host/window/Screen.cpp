/*
 * Finds where windows are and copies their pixels through the windowing system itself, with one
 * implementation for Windows and one for X11 behind the same methods. The constructor opens the
 * display, and the pointer's deleter gives it back. All areas share the desktop's coordinates, so
 * what getAreaOf returns can go straight to capture, which first clips it to getArea.
 */
#include "tools/host/window/Screen.h"

#include "tools/host/Failure.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace q570::host
{

#if JUCE_WINDOWS

// A null window stands for the whole screen. What GetDC lends must go back through ReleaseDC,
// hence a deleter of its own.
Screen::Screen() : display (GetDC (nullptr), [] (HDC screen) { return ReleaseDC (nullptr, screen); })
{
    if (display == nullptr)
        throw Failure { "There is no display on which to open the window" };
}

juce::Rectangle<int> Screen::getArea() const
{
    // The virtual screen spans all monitors; its origin is negative if one lies left of or above
    // the primary monitor.
    return { GetSystemMetrics (SM_XVIRTUALSCREEN), GetSystemMetrics (SM_YVIRTUALSCREEN),
             GetSystemMetrics (SM_CXVIRTUALSCREEN), GetSystemMetrics (SM_CYVIRTUALSCREEN) };
}

juce::Rectangle<int> Screen::getAreaOf (const juce::Component& window) const
{
    auto* const handle = static_cast<HWND> (window.getWindowHandle());
    RECT client {};
    POINT origin {};

    GetClientRect (handle, &client);
    // A client rectangle starts at 0, 0 and so tells only the size; the position comes from
    // mapping that corner to the screen.
    ClientToScreen (handle, &origin);
    return { origin.x, origin.y, client.right - client.left, client.bottom - client.top };
}

juce::Image Screen::capture (juce::Rectangle<int> area) const
{
    // On a screen 1920 wide, an area 300 wide at x = 1800 shrinks to 120. The image's first pixel
    // is the clipped area's corner, which need not be the requested one.
    area = area.getIntersection (getArea());

    if (area.isEmpty())
        return {};

    juce::Image image { juce::Image::RGB, area.getWidth(), area.getHeight(), false };
    const juce::Image::BitmapData bitmap { image, juce::Image::BitmapData::writeOnly };

    // A negative height puts the rows from the top down, as in JUCE's images.
    BITMAPINFO format {};
    // At 32 bits a pixel the rows need no padding, so row y starts at y * width in the loop below.
    format.bmiHeader = { sizeof (BITMAPINFOHEADER), area.getWidth(), -area.getHeight(), 1, 32, BI_RGB, 0, 0, 0, 0, 0 };

    void* pixels = nullptr;
    const std::unique_ptr<std::remove_pointer_t<HDC>, decltype (&DeleteDC)> memory { CreateCompatibleDC (display.get()),
                                                                                     DeleteDC };
    const std::unique_ptr<std::remove_pointer_t<HBITMAP>, decltype (&DeleteObject)> section {
        CreateDIBSection (display.get(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0), DeleteObject
    };

    if (memory == nullptr || section == nullptr)
        throw Failure { "This display cannot be read back" };

    // The copy lands in whichever bitmap is selected. The previous one goes back before any exit,
    // because `section` is destroyed before `memory` and a bitmap still selected cannot be
    // deleted.
    auto* const previous = SelectObject (memory.get(), section.get());
    const auto copied = BitBlt (memory.get(), 0, 0, area.getWidth(), area.getHeight(), display.get(), area.getX(),
                                area.getY(), SRCCOPY);
    SelectObject (memory.get(), previous);

    if (! copied)
        throw Failure { "This display cannot be read back" };

    const auto* const rows = static_cast<const juce::uint32*> (pixels);

    // The top byte holds no opacity: orange may arrive as 0x00ff8000, which JUCE would take for
    // fully transparent, so alpha is set to one.
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            bitmap.setPixelColour (x, y, juce::Colour { rows[y * area.getWidth() + x] }.withAlpha (1.0f));

    return image;
}

#else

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
    // A window manager may put the window inside a frame, and the attributes' own x and y would
    // then be relative to that frame. Translating the corner to the root window gives its place on
    // the screen.
    XTranslateCoordinates (display.get(), handle, attributes.root, 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

juce::Image Screen::capture (juce::Rectangle<int> area) const
{
    area = area.getIntersection (getArea());

    if (area.isEmpty())
        return {};

    // XGetImage fails with an X error if the area leaves the root window, so the clipping above
    // must come first.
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

    // The XImage belongs to the caller and is freed only once the loop has read it.
    XDestroyImage (pixels);
    return image;
}

#endif

} // namespace q570::host
