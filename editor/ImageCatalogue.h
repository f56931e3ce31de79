#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace q570
{

/** An embedded picture, or a filmstrip of equal frames with frame 0 at the top. The default is no picture. */
struct Artwork
{
    const char* resource = nullptr;
    int frameWidth = 0, frameHeight = 0, frameCount = 1;

    bool exists() const noexcept { return resource != nullptr; }
};

/** The whole picture as ARGB, or a null image. It is decoded once for as long as anyone holds it, which for a reel
    takes a good part of a second: ask for it when it is about to be seen. Message thread only.
*/
juce::Image decode (const Artwork&);

/** Whether the picture has been decoded at any time in this process. */
bool isDecoded (const Artwork&);

/** Whether the picture is in memory at full size now. */
bool isHeld (const Artwork&);

/** Lets go of every decoded picture that nobody else holds. A filmstrip at full size is the most that the window
    holds, and once its frames have been scaled to the window it is not needed until the window takes another size.
*/
void releaseUnusedImages();

/** Gives the memory of pictures let go back to the system, once the present message has been handled. */
void returnFreedMemorySoon();

/** One frame, sharing the strip's pixels; null if the strip has no such frame. */
juce::Image cutFrame (const juce::Image& strip, int frameCount, int index);

/** The pictures that the panels, the meters and the deck draw. */
namespace artwork
{
inline constexpr Artwork topStrip { "_Q570_background_lowfx_png", 1568, 50 };
inline constexpr Artwork deckBackground { "_Q570_background_fx_png", 1568, 660 };
inline constexpr Artwork mainBackground { "_Q570_background_main_png", 1568, 510 };
inline constexpr Artwork barBackground { "_Q570_background_bar_png", 1568, 354 };
inline constexpr Artwork woodStrip { "_Q570_background_main_woodbar_png", 1568, 40 };
inline constexpr Artwork bypassOverlay { "Q570_X_overlay_VU_pwr_OFF_png", 1568, 510 };
inline constexpr Artwork hissLamp { "Q570_X_overlay_HISS_png", 30, 13 };
inline constexpr Artwork logo { "logo_png", 512, 512 };

inline constexpr Artwork powerLamp { "Q570_LED_panel_POWER_png", 136, 75 };
inline constexpr Artwork speedLamp { "Q570_LED_panel_30_IPS_png", 99, 42 };
inline constexpr Artwork loadLamp { "Q570_LED_panel_LOAD_png", 91, 41 };
inline constexpr Artwork preLamp { "Q570_LED_panel_PRE_png", 87, 37 };
inline constexpr Artwork playLamp { "Q570_LED_panel_PLAY_png", 109, 37 };
inline constexpr Artwork recordLamp { "Q570_LED_panel_RECORD_png", 109, 37 };
inline constexpr Artwork stopLamp { "Q570_LED_panel_STOP_png", 94, 37 };
inline constexpr Artwork syncLamp { "Q570_LED_panel_SYNC_png", 90, 42 };

inline constexpr Artwork blackNeedle { "Q570_VU_needle_BLK_png", 269, 122, 140 };
inline constexpr Artwork redNeedle { "Q570_VU_needle_RED_png", 269, 122, 140 };
inline constexpr Artwork leftOverloadMid { "Q570_VU_overload_L_mid_png", 404, 203 };
inline constexpr Artwork leftOverloadHigh { "Q570_VU_overload_L_high_png", 404, 203 };
inline constexpr Artwork rightOverloadMid { "Q570_VU_overload_R_mid_png", 403, 203 };
inline constexpr Artwork rightOverloadHigh { "Q570_VU_overload_R_high_png", 403, 203 };
inline constexpr Artwork gainReductionLabel { "ICON_21_LMTR_GR_png", 104, 34 };

inline constexpr Artwork leftReel900 { "Q570_TAPE_reel_L_900_still_png", 604, 342, 90 };
inline constexpr Artwork leftReel456 { "Q570_TAPE_reel_L_456_still_png", 604, 342, 90 };
inline constexpr Artwork rightReel900 { "Q570_TAPE_reel_R_900_still_png", 605, 342, 60 };
inline constexpr Artwork rightReel456 { "Q570_TAPE_reel_R_456_still_png", 605, 342, 60 };
inline constexpr Artwork head { "Q570_TAPE_head_still_png", 150, 201, 90 };
inline constexpr Artwork headModule { "Q570_TAPE_head_module_png", 281, 265 };
inline constexpr Artwork thruOverlay { "Q570_TAPE_THRU_overlay_png", 1568, 660 };
} // namespace artwork

/** The image sets of the toggle buttons. Any other number draws nothing, as `none` does. */
enum class ButtonImages
{
    none = 0,
    sectionLed = 2,
    barLed = 3,
    bypass = 5,
    polarity = 6,
    power = 17,
    direction = 18,
    abSwitch = 19,
    stateCopy = 20,
    menu = 21,
    save = 25,
    saveAs = 26,
    previous = 27,
    next = 28,
    size = 29,
    rmsPeak = 30,
    onOff = 31,
    prePost = 32,
    link = 33,
    limiter = 34,
    tape = 35,
    thru = 36,
    formula900 = 37,
    formula456 = 38,
    speed15 = 39,
    speed30 = 40,
    lever = 41,
    delay = 42,
    lofi = 43,
    wowFlutter = 45,
    deckExpander = 46,
    barExpander = 47,
    inputTap = 48,
    modulation = 49,
    stereo = 50,
    flange = 51,
    widenerStage = 52
};

/** The image sets of the knobs and switches. Any other number draws nothing, as `none` does. */
enum class SliderImages
{
    none = 0,
    silverKnob = 1,
    outputKnob = 2,
    inputKnob = 3,
    mix = 4,
    screw = 9,
    lowKnob = 10,
    highKnob = 11,
    wowBar = 12,
    flutterBar = 13,
    delaySpeed = 14,
    feedbackBar = 15,
    offsetBar = 16,
    blendBar = 17,
    tapeMode = 18,
    tapeSpeed = 19,
    tapeFormula = 20,
    shelfLever = 21,
    modulationMode = 22,
    lofiKnob = 23,
    modulationKnob = 24,
    delayKnob = 25,
    blendKnob = 26,
    barLever = 27,
    widener = 28
};

struct ButtonImageSet
{
    Artwork frames {};    ///< off, on
    Artwork inactive {};  ///< stands for both frames while the button has no effect
    Artwork zeroValue {}; ///< lies over the on frame while the button's knob is at 0
};

struct SliderImageSet
{
    Artwork frames {};                  ///< from the minimum to the maximum
    Artwork zeroValue {};               ///< lies over the frame while the value is 0
    std::array<Artwork, 3> segments {}; ///< one for each position of a switch: unlit, lit
    Artwork inactive {};                ///< stands for every segment while the switch has no effect
};

ButtonImageSet imagesOf (ButtonImages, bool colourBlind);
SliderImageSet imagesOf (SliderImages, bool colourBlind);

} // namespace q570
