#pragma once

namespace q570
{

/** The level at which the meters rest, in dBFS. */
inline constexpr float meterFloor = -60.0f;

} // namespace q570
