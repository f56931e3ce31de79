#pragma once

#include "editor/controls/ButtonLAF.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace q570
{

/** A toggle button together with its look-and-feel and, if it has one, its tie to a parameter. */
class MToggleButton final : public juce::ToggleButton
{
public:
    using Mode = LAFs::ButtonLAF::Mode;

    /** With no images it is an invisible hot spot. */
    explicit MToggleButton (ButtonImages = ButtonImages::none, Mode = Mode::latching);
    MToggleButton (const juce::String& name, ButtonImages);

    /** A button that is named after a parameter, follows it and sets it. */
    MToggleButton (juce::AudioProcessorValueTreeState&, const juce::String& parameterId, ButtonImages);

    /** Narrows where the button can be clicked, in fractions of its width and height. */
    void setHitArea (juce::Rectangle<float> fractions) noexcept { hitArea = fractions; }

    bool hitTest (int x, int y) override;

    LAFs::ButtonLAF laf;

private:
    juce::Rectangle<float> hitArea { 1.0f, 1.0f };
    std::optional<juce::ButtonParameterAttachment> attachment;
};

} // namespace q570
