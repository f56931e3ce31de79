#pragma once

namespace q570
{

/** The straight line from `a` at `t` = 0 to `b` at `t` = 1. */
constexpr float lerp (float a, float b, float t) noexcept
{
    return (b - a) * t + a;
}

/** The quadratic Bezier curve from `p0` at `t` = 0 to `p2` at `t` = 1, drawn towards `p1`. */
constexpr float quadraticInterpolate (float t, float p0, float p1, float p2) noexcept
{
    return lerp (lerp (p0, p1, t), lerp (p1, p2, t), t);
}

} // namespace q570
