#pragma once

#include "dsp/util/Frame.h"

#include <cmath>
#include <cstdint>

namespace q570
{

/** What a level detector follows: the magnitude of its input, or the square. */
enum class LevelType
{
    peak = 0,
    rms = 1
};

inline double rectify (double sample, LevelType type) noexcept
{
    return type == LevelType::rms ? sample * sample : std::abs (sample);
}

/** The magnitude is the frame without its sign bits, one step where `Frame::abs` takes four. */
inline Frame rectify (Frame frame, LevelType type) noexcept
{
    return type == LevelType::rms ? frame * frame : frame & Frame::vMaskType::expand (~(std::uint64_t { 1 } << 63));
}

/** Turns a smoothed result of `rectify` into a linear level. */
inline double toLevel (double rectified, LevelType type) noexcept
{
    return type == LevelType::rms ? std::sqrt (rectified) : rectified;
}

} // namespace q570
