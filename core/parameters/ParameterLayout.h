/*
 * Ties three views of a host parameter together by position: its enumerator, its string key and
 * its index in the host. keyOf() turns the first into the second, and code that goes through
 * parameterIdList by index can cast that index back to a Param.
 */
#pragma once

#include "core/Keys.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <cstddef>

namespace q570
{

/** The host parameters. Each one's value is its index in the host. */
enum class Param
{
    infoDump,
    bypass,
    polarity,
    stageFocus,
    centre,
    dlyOn,
    dlySpeed,
    dlyFeedback,
    dlyOffset,
    dlyBlend,
    dlyLowPass,
    dlyHighPass,
    input,
    output,
    hiss,
    hissDim,
    shelfPosition,
    lowShelfOn,
    lowShelfGain,
    highShelfOn,
    highShelfGain,
    tapeSpeed,
    tapeFormula,
    tapeMode,
    loFiOn,
    loFiRange,
    biasLoOn,
    biasLo,
    biasHiOn,
    biasHi,
    modulationOn,
    modulationMode,
    wow,
    flutter,
    flange
};

// Has to match Param entry for entry. Two keys swapped here would still compile, but each value
// would then be stored and applied as the other parameter's.
inline constexpr std::array parameterIdList {
    keys::infoDump,      keys::bypass,         keys::polarity,    keys::stageFocus,   keys::centre,
    keys::dlyOn,         keys::dlySpeed,       keys::dlyFeedback, keys::dlyOffset,    keys::dlyBlend,
    keys::dlyLowPass,    keys::dlyHighPass,    keys::input,       keys::output,       keys::hiss,
    keys::hissDim,       keys::shelfPosition,  keys::lowShelfOn,  keys::lowShelfGain, keys::highShelfOn,
    keys::highShelfGain, keys::tapeSpeed,      keys::tapeFormula, keys::tapeMode,     keys::loFiOn,
    keys::loFiRange,     keys::biasLoOn,       keys::biasLo,      keys::biasHiOn,     keys::biasHi,
    keys::modulationOn,  keys::modulationMode, keys::wow,         keys::flutter,      keys::flange
};

// 35 at present. ParameterRouter gives each parameter one bit of a 64-bit mask, so there is room
// for 64 at most.
inline constexpr std::size_t numParameters = parameterIdList.size();

constexpr const char* keyOf (Param param) noexcept
{
    return parameterIdList[static_cast<std::size_t> (param)];
}

/** Makes the host parameters. The default of Hiss Dim is the process-wide flag as it stands now. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

} // namespace q570
