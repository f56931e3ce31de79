#pragma once

#include "editor/ImageCatalogue.h"
#include "editor/ShowingWatcher.h"

#include <optional>

namespace q570
{

/** Draws a picture, or a frame of a filmstrip, from a copy made for the display's own pixels.

    The copy is kept until the size or the frame changes, so a background is scaled once for each size of the window.
    Drawing never decodes: it draws nothing until the picture is loaded.
*/
class ScaledImage
{
public:
    /** A picture that its owner loads when it is about to be seen. */
    explicit ScaledImage (const Artwork& = {});

    /** A picture that loads itself when `owner` comes on screen. */
    ScaledImage (juce::Component& owner, const Artwork&);

    /** Cheap when it has been done before. */
    void load();

    /** Loads another picture in this one's place. */
    void load (const Artwork&);

    const Artwork& getArtwork() const noexcept { return art; }

    /** Stretches the frame over `area`. A frame that the strip does not have draws nothing. */
    void draw (juce::Graphics&, juce::Rectangle<float> area, int frame = 0, float opacity = 1.0f);

private:
    Artwork art;
    juce::Image source, copy;
    int copiedFrame = 0;
    juce::Rectangle<float> copiedArea;
    std::optional<ShowingWatcher> watcher;

    JUCE_DECLARE_NON_COPYABLE (ScaledImage)
};

} // namespace q570
