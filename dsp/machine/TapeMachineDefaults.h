/*
 * Holds the starting value of each setting as a constant table that can be walked from front to
 * back. The array takes its size from numSettings, so a row too many does not compile, while a row
 * too few leaves a last pair with id 0 and value 0; a new setting therefore needs its row in the
 * same change. Some rows act together: toneCutoff at 80 lies above the 10 Hz at which ToneFilter
 * starts to work, and stateVariableTone at 0 then picks its biquad.
 */
#pragma once

#include "dsp/machine/Setting.h"

#include <array>

namespace q570
{

// One row of the table. Settings of every kind share the float type, so a switch is held as 0 or 1
// and a mode as a whole number, such as sectionCMode at 2.
struct SettingValue
{
    // The row carries its own id, so both members can go straight to TapeMachine::setParameter
    // without working the id out from the position.
    Setting setting;
    float value;
};

/** The machine as it is voiced: every setting, in the order of the ids. */
inline constexpr std::array<SettingValue, numSettings> tapeMachineDefaults { {
    { Setting::toneCutoff, 80.0f },
    { Setting::secondDriveGain, 0.0f },
    { Setting::firstDriveGain, 0.0f },
    { Setting::dryProportion, 0.0f },
    { Setting::skipInputTrim, 0.0f },
    { Setting::invertInput, 0.0f },
    { Setting::invertOutput, 0.0f },
    { Setting::threshold, 0.0f },
    { Setting::ratio, 4.11f },
    { Setting::attack, 0.004042f },
    { Setting::release, 0.081f },
    { Setting::range, 6.0f },
    { Setting::knee, 0.04f },
    { Setting::keyListen, 0.0f },
    { Setting::saturationCharacter, 1.0f },
    { Setting::sectionAAmount, 0.023f },
    { Setting::sectionAFrequency, 60.0f },
    { Setting::sectionBAmount, 0.0f },
    { Setting::sectionBFrequency, 18230.0f },
    { Setting::autoRelease, 1.0f },
    { Setting::autoAttack, 0.0f },
    { Setting::wetGain, 1.90735e-06f },
    { Setting::firstDriveMode, 0.0f },
    { Setting::secondDriveMode, 0.0f },
    { Setting::keyLink, 0.0f },
    { Setting::sectionCAmount, 0.0f },
    { Setting::sectionCFrequency, 19.0f },
    { Setting::sectionDAmount, 0.033f },
    { Setting::sectionDFrequency, 949.0f },
    { Setting::unused29, 1.0f },
    { Setting::sectionAMode, 1.0f },
    { Setting::sectionBMode, 1.0f },
    { Setting::sectionCMode, 2.0f },
    { Setting::sectionDMode, 0.0f },
    { Setting::limiterThreshold, 0.0f },
    { Setting::harmonicsDrive, 0.0035f },
    { Setting::detectorConstant, 3.2f },
    { Setting::limiterPosition, 0.0f },
    { Setting::expander, 0.0f },
    { Setting::oversampling, 0.0f },
    { Setting::oversamplingMode, 1.0f },
    { Setting::unused41, 0.0f },
    { Setting::differenceListen, 0.0f },
    { Setting::sectionAOn, 1.0f },
    { Setting::sectionBOn, 1.0f },
    { Setting::sectionCOn, 0.0f },
    { Setting::sectionDOn, 1.0f },
    { Setting::midSideMode, 0.0f },
    { Setting::outputLimiter, 0.0f },
    { Setting::outputThreshold, 0.0f },
    { Setting::midSideSolo, 0.0f },
    { Setting::saturationDrive, 25.0f },
    { Setting::autoAttackScale, -6.9f },
    { Setting::autoReleaseScale, 5.6f },
    { Setting::inputTrim, -1.9f },
    { Setting::outputTrim, 1.9f },
    { Setting::wetGainBeforeMix, 0.0f },
    { Setting::stateVariableTone, 0.0f },
    { Setting::unused58, 0.0f },
    { Setting::harmonicsAfterMix, 1.0f },
    { Setting::dcCutoff, 0.0f },
    { Setting::keyLinkAmount, 97.0f },
    { Setting::randomAttack, 1.0f },
    { Setting::randomRelease, 0.0f },
    { Setting::unused64, 1.0f },
} };

} // namespace q570
