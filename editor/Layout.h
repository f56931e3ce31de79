#pragma once

namespace q570
{

/** A rectangle in doubled design units, which are the pixels of the 1568-wide backgrounds. */
struct DesignArea
{
    float x, y, width, height;
};

/** Where everything in the window sits, relative to its section. A value label sits at the foot of its knob, unless
    an area named after the knob puts it where the printing leaves it more room.

    tools/art paints the backgrounds from this table, so keep each entry to one line of plain numbers,
    and render the artwork again after moving anything.
*/
namespace layout
{

/** Relative to the window. */
namespace topBar
{
inline constexpr DesignArea section { 0, 0, 1568, 50 };

inline constexpr DesignArea bypassButton { 5, 8, 60, 38 };
inline constexpr DesignArea polarityButton { 70, 8, 58, 38 };
inline constexpr DesignArea widenerKnob { 132, 8, 58, 38 };
inline constexpr DesignArea widenerStageButton { 194, 8, 58, 38 };
inline constexpr DesignArea presetPanel { 559, 8, 450, 38 };
inline constexpr DesignArea abButton { 1100, 8, 96, 38 };
inline constexpr DesignArea copyButton { 1200, 8, 64, 38 };
inline constexpr DesignArea menuButton { 1504, 8, 62, 38 };
} // namespace topBar

namespace presetPanel
{
inline constexpr DesignArea section { 0, 0, 450, 38 };

inline constexpr DesignArea saveButton { 0, 0, 70, 38 };
inline constexpr DesignArea previousButton { 76, 0, 22, 38 };
inline constexpr DesignArea presetBox { 100, 0, 250, 38 };
inline constexpr DesignArea nextButton { 353, 0, 22, 38 };
inline constexpr DesignArea saveAsButton { 380, 0, 70, 38 };
} // namespace presetPanel

namespace deck
{
inline constexpr DesignArea section { 0, 0, 1568, 660 };

inline constexpr DesignArea leftReel { 97, 110, 604, 342 };
inline constexpr DesignArea rightReel { 868, 110, 605, 342 };
inline constexpr DesignArea headModule { 644, 319, 281, 265 };
inline constexpr DesignArea head { 709, 387, 150, 201 };

inline constexpr DesignArea powerLamp { 211, 521, 136, 75 };
inline constexpr DesignArea speedLamp { 339, 520, 99, 42 };
inline constexpr DesignArea loadLamp { 1132, 521, 91, 41 };
inline constexpr DesignArea preLamp { 431, 559, 87, 37 };
inline constexpr DesignArea playLamp { 1227, 559, 109, 37 };
inline constexpr DesignArea recordLamp { 1029, 559, 109, 37 };
inline constexpr DesignArea stopLamp { 1135, 559, 94, 37 };
inline constexpr DesignArea syncLamp { 434, 522, 90, 42 };

inline constexpr DesignArea powerHotSpot { 220, 520, 120, 80 };
inline constexpr DesignArea speedHotSpot { 350, 520, 70, 40 };
inline constexpr DesignArea tapeHotSpot { 440, 520, 70, 40 };
inline constexpr DesignArea thruHotSpot { 440, 560, 70, 40 };
} // namespace deck

namespace mainPanel
{
inline constexpr DesignArea section { 0, 0, 1568, 510 };

inline constexpr DesignArea meterL { 392, 50, 404, 203 };
inline constexpr DesignArea meterR { 796, 50, 404, 203 };

inline constexpr DesignArea inputKnob { 481, 277, 160, 230 };
inline constexpr DesignArea inputLabel { 481, 469, 160, 35 };
inline constexpr DesignArea outputKnob { 939, 277, 160, 230 };
inline constexpr DesignArea outputLabel { 939, 469, 160, 35 };
inline constexpr DesignArea linkButton { 764, 463, 66, 40 };

inline constexpr DesignArea lsButton { 60, 85, 120, 34 };
inline constexpr DesignArea lsGainKnob { 101, 140, 93, 130 };
inline constexpr DesignArea hsButton { 255, 85, 120, 34 };
inline constexpr DesignArea hsGainKnob { 245, 140, 93, 130 };
inline constexpr DesignArea hsGainLabel { 254, 237, 84, 33 };
inline constexpr DesignArea shelfPosSwitch { 188, 149, 67.5f, 84 };
inline constexpr DesignArea shelfUpperHotSpot { 188, 130, 67.5f, 35 };
inline constexpr DesignArea shelfLowerHotSpot { 188, 205, 67.5f, 35 };

inline constexpr DesignArea biasLoButton { 60, 268, 120, 34 };
inline constexpr DesignArea biasLoKnob { 101, 322, 93, 130 };
inline constexpr DesignArea biasHiButton { 255, 268, 120, 34 };
inline constexpr DesignArea biasHiKnob { 245, 322, 93, 130 };

inline constexpr DesignArea tapeModeSwitch { 734, 273, 118, 190 };
inline constexpr DesignArea tapeFormulaSwitch { 1266, 139, 205, 101 };
inline constexpr DesignArea tapeSpeedSwitch { 1266, 320, 205, 101 };

// The root panel owns these two; like the rest, they are measured from the main panel's corner.
inline constexpr DesignArea hissKnob { 1212.5f, 464, 93, 70 };
inline constexpr DesignArea hissLamp { 1244, 450, 30, 13 };

inline constexpr DesignArea bandSelector { 1325, 300, 93, 128 };
inline constexpr DesignArea rcDisplay { 290, 60, 960, 400 };
inline constexpr DesignArea displayRangeSlider { 1250, 60, 70, 400 };
inline constexpr DesignArea rangeUpButton { 1250, 60, 70, 80 };
inline constexpr DesignArea rangeDownButton { 1250, 370, 70, 80 };
} // namespace mainPanel

/** The parts of one meter, on a grid of the size of `section` that is stretched over the meter. */
namespace meter
{
inline constexpr DesignArea section { 0, 0, 784, 255 };

inline constexpr DesignArea needleArea { 133.28f, 76.5f, 548.8f, 147.9f };
inline constexpr DesignArea inputReadout { 60, 185, 170, 50 };
inline constexpr DesignArea outputReadout { 530, 185, 170, 50 };
inline constexpr DesignArea inputTapButton { 90, 150, 82, 50 };
} // namespace meter

namespace lowerBar
{
inline constexpr DesignArea section { 0, 0, 1568, 354 };

inline constexpr DesignArea lofiButton { 138, 48, 200, 35 };
inline constexpr DesignArea lofiRangeKnob { 148, 155, 90, 140 };

inline constexpr DesignArea flangeButton { 292, 150, 102, 102 };

inline constexpr DesignArea wfButton { 407, 48, 200, 35 };
inline constexpr DesignArea wowKnob { 440, 155, 90, 140 };
inline constexpr DesignArea wowLabel { 448, 260, 82, 35 };
inline constexpr DesignArea flutterKnob { 615, 155, 90, 140 };
inline constexpr DesignArea modModeSwitch { 545, 167, 67.5f, 84 };
inline constexpr DesignArea modModeUpperHotSpot { 540, 155, 67.5f, 33 };
inline constexpr DesignArea modModeLowerHotSpot { 540, 218, 67.5f, 33 };

inline constexpr DesignArea dlyButton { 1054, 48, 200, 35 };
inline constexpr DesignArea dlyHighPassKnob { 834, 48, 120, 70 };
inline constexpr DesignArea dlyHighPassLabel { 834, 86, 120, 32 };
inline constexpr DesignArea dlyLowPassKnob { 1339, 48, 120, 70 };
inline constexpr DesignArea dlyLowPassLabel { 1339, 86, 120, 32 };
inline constexpr DesignArea dlyFeedbackKnob { 877, 155, 89, 140 };
inline constexpr DesignArea dlyOffsetKnob { 1034, 155, 89, 140 };
inline constexpr DesignArea dlyBlendKnob { 1189, 155, 91, 140 };
inline constexpr DesignArea dlyRateSwitch { 1345, 148, 228, 120 };
} // namespace lowerBar

/** Relative to the window's last 40 units, which the wooden rail fills. */
namespace bottomRail
{
inline constexpr DesignArea section { 0, 0, 1568, 40 };

inline constexpr DesignArea sizeButton { 1498, 8, 65, 32 };
} // namespace bottomRail

/** The sizes at which the controls that do not fill their bounds draw their frames. */
namespace drawnSize
{
inline constexpr DesignArea lever { 0, 0, 29.7f, 36.96f };
inline constexpr DesignArea screw { 0, 0, 34, 34 };
} // namespace drawnSize

} // namespace layout
} // namespace q570
