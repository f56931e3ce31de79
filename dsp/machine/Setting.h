#pragma once

namespace q570
{

/** The tape machine's settings. A switch is on at any value but 0; a choice takes those of its enumeration. */
enum class Setting
{
    toneCutoff = 0,           // Hz; below 10 the key is not filtered
    secondDriveGain = 1,      // dB
    firstDriveGain = 2,       // dB
    dryProportion = 3,        // 0 to 1
    skipInputTrim = 4,        // switch
    invertInput = 5,          // switch
    invertOutput = 6,         // switch
    threshold = 7,            // dB
    ratio = 8,                // x : 1
    attack = 9,               // seconds
    release = 10,             // seconds
    range = 11,               // dB of gain reduction at most
    knee = 12,                // dB
    keyListen = 13,           // switch
    saturationCharacter = 14, // 0 folds, all else clips softly; above 0.5 gain reduction saturates too
    sectionAAmount = 15,      // linear
    sectionAFrequency = 16,   // Hz
    sectionBAmount = 17,      // linear
    sectionBFrequency = 18,   // Hz
    autoRelease = 19,         // switch
    autoAttack = 20,          // switch
    wetGain = 21,             // dB
    firstDriveMode = 22,      // DriveMode
    secondDriveMode = 23,     // DriveMode
    keyLink = 24,             // switch
    sectionCAmount = 25,      // linear
    sectionCFrequency = 26,   // Hz
    sectionDAmount = 27,      // linear
    sectionDFrequency = 28,   // Hz
    unused29 = 29,
    sectionAMode = 30,     // SectionMode
    sectionBMode = 31,     // SectionMode
    sectionCMode = 32,     // SectionMode
    sectionDMode = 33,     // SectionMode
    limiterThreshold = 34, // dB
    harmonicsDrive = 35,   // 0 adds nothing
    detectorConstant = 36, // -1 to 10; higher is faster
    limiterPosition = 37,  // LimiterPosition
    expander = 38,         // 1 expands below the threshold, all else compresses above it
    oversampling = 39,     // switch
    oversamplingMode = 40, // OversamplingMode
    unused41 = 41,
    differenceListen = 42,  // switch
    sectionAOn = 43,        // switch
    sectionBOn = 44,        // switch
    sectionCOn = 45,        // switch
    sectionDOn = 46,        // switch
    midSideMode = 47,       // MidSideMode
    outputLimiter = 48,     // switch
    outputThreshold = 49,   // dB
    midSideSolo = 50,       // 1 mutes the component that is not processed
    saturationDrive = 51,   // percent
    autoAttackScale = 52,   // -10 to 10
    autoReleaseScale = 53,  // -10 to 10
    inputTrim = 54,         // dB
    outputTrim = 55,        // dB
    wetGainBeforeMix = 56,  // 1 puts the wet gain before the mix, all else after it
    stateVariableTone = 57, // switch
    unused58 = 58,
    harmonicsAfterMix = 59, // switch
    dcCutoff = 60,          // 0 to 4 choose 3, 5, 10, 15 or 20 Hz
    keyLinkAmount = 61,     // percent
    randomAttack = 62,      // switch
    randomRelease = 63,     // switch
    unused64 = 64
};

inline constexpr int numSettings = 65;

/** Any other value leaves a drive stage as a plain gain. */
enum class DriveMode
{
    gainOnly = 0,
    fold = 1,
    soft = 2
};

/** Any other value leaves the signal alone. */
enum class SectionMode
{
    shelf = 0,
    parallelBand = 1,
    peakPair = 2
};

/** Any other value takes the movable limiter out of the chain. */
enum class LimiterPosition
{
    input = 0,
    afterSaturation = 1,
    output = 2,
    key = 3
};

/** Any other value runs the drive stages at the host's rate. */
enum class OversamplingMode
{
    zeroOrderHold = 0,
    twoTimes = 1,
    automatic = 2
};

/** Which component of a stereo signal the chain works on. */
enum class MidSideMode
{
    stereo = 0,
    mid = 1,
    side = 2
};

} // namespace q570
