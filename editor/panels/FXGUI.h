#pragma once

#include "editor/Layout.h"
#include "editor/ShowingTimer.h"
#include "editor/controls/MToggleButton.h"
#include "editor/controls/ParameterSwitch.h"
#include "editor/panels/TapeFXAnimation.h"

#include <array>

namespace q570
{

/** The tape deck: the moving reels and eight status lamps, four of which can be clicked to work what they show. */
class FXGUI final : public juce::Component
{
public:
    explicit FXGUI (PluginProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;

    ShowingTimer transportTimer;

private:
    /** What lights a lamp, provided that the plug-in is not bypassed. */
    enum class Condition
    {
        always,
        tape,
        tapeAt30Ips,
        thru,
        playing,
        stopped
    };

    struct Lamp
    {
        ScaledImage image;
        DesignArea area;
        Condition condition;
        bool isLit = false;
    };

    bool isMet (Condition) const noexcept;
    void updateLamps();

    PluginProcessor& processor;
    ParameterSwitch bypass { processor, Param::bypass, [this] { updateLamps(); } };
    ParameterSwitch thru { processor, Param::tapeMode, [this] { updateLamps(); } };
    ParameterSwitch highSpeed { processor, Param::tapeSpeed, [this] { updateLamps(); } };

    ScaledImage fxBackgroundImage { *this, artwork::deckBackground };
    std::array<Lamp, 8> lamps;
    TapeFXAnimation animation { processor };
    MToggleButton powerHotSpot, speedHotSpot, tapeHotSpot, thruHotSpot;
};

} // namespace q570
