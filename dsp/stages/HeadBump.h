#pragma once

#include "dsp/filters/TableCurveEq.h"

namespace q570
{

/** Lifts the low end around the frequency at which the playback head resonates. */
class HeadBump
{
public:
    void prepareHeadBump (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    /** Off, only the slight dip above the bump is left, and it moves down to 16.18 Hz. */
    void setOn (bool) noexcept;

    /** `bias` runs from -10 to 10; lower values deepen the dip below the bump. */
    void updateHeadBump (float frequencyHz, float amountPercent, float bias) noexcept;

    void processHeadBump (juce::AudioBuffer<double>&) noexcept;

    /** `processHeadBump`, as part of several filters in series. */
    void addHeadBumpTo (FilterCascade&) noexcept;

private:
    MultiModeFilter headBumpPeak { FilterType::peak }, headBumpHighPass { FilterType::highPass };
    TableCurveEq upperDip, lowerDip;
    bool hasLowerDip = false;
};

} // namespace q570
