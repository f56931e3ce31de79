#pragma once

#include "dsp/filters/MultiModeFilter.h"

namespace q570
{

/** Gives both sides of a filter the same targets. `gain` is linear. */
inline void configureFilter (MultiModeFilter& filter, float frequencyHz, float q, float gain) noexcept
{
    filter.setFrequency (frequencyHz);
    filter.setQ (q);
    filter.setGain (gain);
}

} // namespace q570
