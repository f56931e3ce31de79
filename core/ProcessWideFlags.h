#pragma once

#include <atomic>

// Options that every instance in the host's process shares; the last writer wins.
namespace q570
{

/** The hiss stops with the transport. */
inline std::atomic<bool> hissDimFlag { false };

/** The editor's lamps are magenta and cyan, not red and green. */
inline std::atomic<bool> colourBlindFlag { false };

/** The input meters read after the input gain and the pre-position shelves, not the raw input. */
inline std::atomic<bool> inputMeterTap { true };

} // namespace q570
