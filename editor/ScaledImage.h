#pragma once

#include "editor/ImageCatalogue.h"
#include "editor/ShowingWatcher.h"

#include <memory>
#include <optional>
#include <vector>

namespace q570
{

/** Draws a picture, or a frame of a filmstrip, from copies made for the display's own pixels.

    Every frame is scaled once for each size of the window, and the copies are shared by all who draw the same
    picture at that size; the picture at full size is let go once they are made. When the window takes another size,
    the old copies are stretched over the new one until the resizing stops, and then made anew.
*/
class ScaledImage
{
public:
    /** A picture that its owner loads when it is about to be seen. */
    explicit ScaledImage (const Artwork& = {});

    /** A picture that loads itself when `owner` comes on screen. */
    ScaledImage (juce::Component& owner, const Artwork&);

    ~ScaledImage();

    /** Cheap when it has been done before. */
    void load();

    /** Loads another picture in this one's place. */
    void load (const Artwork&);

    const Artwork& getArtwork() const noexcept { return art; }

    /** Stretches the frame over `area`. A frame that the strip does not have draws nothing, and so does a picture
        that has not been loaded.
    */
    void draw (juce::Graphics&, juce::Rectangle<float> area, int frame = 0, float opacity = 1.0f);

    /** Repaints every window and makes what it shows at its new size now, which otherwise happens a moment after
        the last change of size.
    */
    static void endResizing();

    /** Where the frame drawn over `area` is not clear: what changes when it replaces another. All of `area` until the
        picture has been drawn once.
    */
    juce::Rectangle<float> getVisibleArea (juce::Rectangle<float> area, int frame) const;

    /** The frames as they are made for an area, whose corner lies within the first pixel. */
    struct Frames
    {
        juce::Rectangle<float> area;
        std::vector<juce::Image> images;
        std::vector<juce::Rectangle<float>> visibleProportions;
    };

private:
    /** The frames for the area, or none while the window is being resized. */
    const Frames* framesFor (juce::Rectangle<float> area);
    void letSourceGo();

    struct Waiting
    {
        int count;                   ///< of the resizings that had ended
        juce::Rectangle<float> area; ///< the size asked for last
    };

    Artwork art;
    juce::Image source;
    std::vector<std::shared_ptr<const Frames>> held; ///< at one size, but perhaps at several places within a pixel
    std::optional<Waiting> waitingSinceResize;
    std::optional<ShowingWatcher> watcher;

    JUCE_DECLARE_NON_COPYABLE (ScaledImage)
};

} // namespace q570
