#pragma once

#include "core/meters/LevelMeters.h"
#include "editor/ShowingTimer.h"
#include "editor/controls/MToggleButton.h"
#include "editor/meters/MeterLevelSource.h"
#include "editor/meters/Needle.h"
#include "editor/meters/PeakReadout.h"

#include <optional>

namespace q570
{

class PluginProcessor;
struct DesignArea;

/** One channel's VU meter, drawn over the face in the main panel's background: a black needle and a readout for the
    input, a red needle and a readout for the output, a glow for the work of the dynamic EQ, and the input-tap toggle.
*/
class IOMeter final : public juce::Component
{
public:
    /** Shows the processor's levels; channel 0 is the left. There must be one meter to a channel. */
    IOMeter (PluginProcessor&, int channelIndex);

    /** Shows other levels, in dBFS. */
    IOMeter (PluginProcessor&, MeterLevelSource inputLevel, MeterLevelSource outputLevel, int channelIndex);

    /** Makes the input-tap toggles of the two meters follow each other. */
    void pairWith (IOMeter&);

    const PeakReadout& getReadout (MeterDirection direction) const noexcept
    {
        return direction == MeterDirection::input ? input.readout : output.readout;
    }

    void paint (juce::Graphics&) override;
    void resized() override;

    MToggleButton inputTapButton { ButtonImages::inputTap };
    ShowingTimer timer;

private:
    /** One side of the signal path, and all that shows its level. */
    struct Indicator
    {
        MeterLevelSource source;
        ScaledImage needleImage;
        PeakReadout readout;
        const DesignArea& readoutArea;
        Needle needle { needleImage.getArtwork().frameCount };
        std::optional<float> staleDb = std::nullopt;
    };

    void update();
    float update (Indicator&);
    float readGlow (float inputLevelDb) const;
    void storeInputTap();

    PluginProcessor& processor;
    Indicator input, output;
    ScaledImage overloadMidImage, overloadHighImage;
    juce::uint8 glowAlpha = 0;
    SafePointer<juce::Button> otherMeterButton;

    bool areReadingsStale = true;
    ShowingWatcher staleness { *this, [this] (bool isShowing) { areReadingsStale = areReadingsStale || ! isShowing; } };
};

} // namespace q570
