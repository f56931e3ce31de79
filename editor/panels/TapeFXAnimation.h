#pragma once

#include "editor/ScaledImage.h"
#include "editor/panels/ReelDrive.h"

namespace q570
{

class PluginProcessor;
struct DesignArea;

/** The moving parts of the deck: the reels of the chosen formula, the head, and the empty deck that hides them in THRU.

    It fills the deck's panel. A formula's reels, which are by far the largest pictures, are decoded when first seen.
*/
class TapeFXAnimation final : public juce::Component, public juce::MultiTimer
{
public:
    enum TimerId
    {
        leftReelTimer,
        rightReelTimer,
        controlTimer,
        fadeTimer
    };

    explicit TapeFXAnimation (PluginProcessor&);

    void paint (juce::Graphics&) override;
    void timerCallback (int timerId) override;

private:
    struct ReelPair
    {
        ScaledImage left, right;
        float alpha = 0.0f;
    };

    void start();
    void stop();
    void controlTick();
    void fadeTick();
    void loadWhatIsSeen();
    void repaintPart (const DesignArea&);

    bool isThru() const;
    bool isDeckEmpty() const noexcept { return thruAlpha >= 1.0f; }

    /** The pair of the chosen formula, then the other. */
    std::array<ReelPair*, 2> getReelPairs();

    PluginProcessor& processor;
    ReelDrive drive;
    float leftFramePosition = 0.0f, rightFramePosition = 0.0f, thruAlpha = 0.0f;

    ReelPair reels900 { ScaledImage { artwork::leftReel900 }, ScaledImage { artwork::rightReel900 } };
    ReelPair reels456 { ScaledImage { artwork::leftReel456 }, ScaledImage { artwork::rightReel456 } };
    ScaledImage headModuleImage { artwork::headModule }, headImage { artwork::head };
    ScaledImage thruOverlayImage { artwork::thruOverlay };

    ShowingWatcher watcher { *this, [this] (bool nowShowing) { nowShowing ? start() : stop(); } };
};

} // namespace q570
