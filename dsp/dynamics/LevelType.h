#pragma once

#include "dsp/util/Frame.h"

#include <cmath>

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

inline Frame rectify (Frame frame, LevelType type) noexcept
{
    return type == LevelType::rms ? frame * frame : Frame::abs (frame);
}

/** Turns a smoothed result of `rectify` into a linear level. */
inline double toLevel (double rectified, LevelType type) noexcept
{
    return type == LevelType::rms ? std::sqrt (rectified) : rectified;
}

} // namespace q570
