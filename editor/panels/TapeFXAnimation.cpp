/*
 * Animates the reels and the head while the component is showing; the watcher calls start and
 * stop. The control timer feeds the host's state to the drive and switches the two reel timers,
 * which advance the frames. The fade timer moves the opacities towards the chosen formula and
 * mode, and loads pictures as they become visible. These opacities are shared: they decide what is
 * painted, loaded and repainted.
 */
#include "editor/panels/TapeFXAnimation.h"

#include "core/PluginProcessor.h"
#include "editor/DesignGrid.h"

namespace q570
{
namespace
{
constexpr int leftReelStepMs = 25, rightReelStepMs = 17;

constexpr int fadeTickMs = 40;
constexpr auto fadeStep = 0.2f;

/** Moves `alpha` one step towards opaque or clear, and says whether it had not got there yet. */
bool fade (float& alpha, bool towardsOpaque)
{
    // The clamp makes the value end on exactly 0 or 1, which ends the fade and lets isDeckEmpty
    // compare with 1. From 0 to 1 takes five steps, or 200 ms.
    const auto next = std::clamp (alpha + (towardsOpaque ? fadeStep : -fadeStep), 0.0f, 1.0f);
    return std::exchange (alpha, next) != next;
}

void turn (float& framePosition, float frames, const Artwork& reel)
{
    framePosition += frames;

    // Starting again at 0 keeps the whole part of the position a valid frame index of `reel`.
    if (framePosition >= static_cast<float> (reel.frameCount))
        framePosition = 0.0f;
}
} // namespace

TapeFXAnimation::TapeFXAnimation (PluginProcessor& owner) : processor (owner) {}

void TapeFXAnimation::start()
{
    // On opening, the opacities jump to their final values, so nothing fades in from an old
    // choice. They have to be set before loadWhatIsSeen, which reads them.
    const auto [chosen, other] = getReelPairs();
    chosen->alpha = 1.0f;
    other->alpha = 0.0f;
    thruAlpha = isThru() ? 1.0f : 0.0f;
    loadWhatIsSeen();

    drive = {};
    startTimer (controlTimer, ReelDrive::tickMs);
    startTimer (fadeTimer, fadeTickMs);
    controlTick();
}

void TapeFXAnimation::stop()
{
    for (const auto timerId : { leftReelTimer, rightReelTimer, controlTimer, fadeTimer })
        stopTimer (timerId);
}

void TapeFXAnimation::timerCallback (int timerId)
{
    switch (timerId)
    {
        case leftReelTimer:
            // The left position also picks the frame of the head and of the other formula's left
            // reel, so a change of formula does not interrupt the turning.
            turn (leftFramePosition, drive.getFramesPerStep(), artwork::leftReel900);
            repaintPart (layout::deck::leftReel);
            repaintPart (layout::deck::head);
            break;

        case rightReelTimer:
            turn (rightFramePosition, drive.getFramesPerStep(), artwork::rightReel900);
            repaintPart (layout::deck::rightReel);
            break;

        case controlTimer: controlTick(); break;
        case fadeTimer: fadeTick(); break;
        default: break;
    }
}

void TapeFXAnimation::controlTick()
{
    const auto& router = processor.getRouter();
    drive.tick (processor.isPlaying(), router.isOn (Param::bypass), router.getTapeSelection().speed);

    if (! drive.isRunning())
    {
        stopTimer (leftReelTimer);
        stopTimer (rightReelTimer);
    }
    else if (! isTimerRunning (leftReelTimer))
    {
        // Reached only when the timers are at rest. Starting them again at each 10 ms control tick
        // would reset their countdowns, and neither would get to fire.
        startTimer (leftReelTimer, leftReelStepMs);
        startTimer (rightReelTimer, rightReelStepMs);
    }
}

void TapeFXAnimation::fadeTick()
{
    // The overlay covers the whole component, and repaintPart would do nothing once it is opaque.
    if (fade (thruAlpha, isThru()))
        repaint();

    // The new reels come in fully before the old ones go, so that the deck never shows through.
    if (const auto [chosen, other] = getReelPairs(); fade (chosen->alpha, true) || fade (other->alpha, false))
    {
        repaintPart (layout::deck::leftReel);
        repaintPart (layout::deck::rightReel);
    }

    loadWhatIsSeen();
}

void TapeFXAnimation::loadWhatIsSeen()
{
    if (thruAlpha > 0.0f)
        thruOverlayImage.load();

    // Behind an opaque overlay the reels are not painted, so their pictures need not be loaded
    // yet.
    if (isDeckEmpty())
        return;

    for (auto* pair : getReelPairs())
    {
        if (pair->alpha > 0.0f)
        {
            pair->left.load();
            pair->right.load();
        }
    }

    headModuleImage.load();
    headImage.load();
}

void TapeFXAnimation::repaintPart (const DesignArea& area)
{
    if (! isDeckEmpty())
        repaint (DesignGrid (*this, layout::deck::section).pixelsUnder (area));
}

bool TapeFXAnimation::isThru() const
{
    return processor.getRouter().getTapeSelection().mode == TapeMode::thru;
}

std::array<TapeFXAnimation::ReelPair*, 2> TapeFXAnimation::getReelPairs()
{
    if (processor.getRouter().getTapeSelection().formula == TapeFormula::formula900)
        return { &reels900, &reels456 };

    return { &reels456, &reels900 };
}

void TapeFXAnimation::paint (juce::Graphics& g)
{
    if (! isDeckEmpty())
    {
        const DesignGrid grid (*this, layout::deck::section);
        const auto leftFrame = static_cast<int> (leftFramePosition), rightFrame = static_cast<int> (rightFramePosition);

        // The chosen pair is painted first and so comes in beneath the other, which then fades
        // away to reveal it.
        for (auto* pair : getReelPairs())
        {
            pair->left.draw (g, grid.areaOf (layout::deck::leftReel), leftFrame, pair->alpha);
            pair->right.draw (g, grid.areaOf (layout::deck::rightReel), rightFrame, pair->alpha);
        }

        headModuleImage.draw (g, grid.areaOf (layout::deck::headModule));
        headImage.draw (g, grid.areaOf (layout::deck::head), leftFrame);
    }

    thruOverlayImage.draw (g, getLocalBounds().toFloat(), 0, thruAlpha);
}

} // namespace q570
