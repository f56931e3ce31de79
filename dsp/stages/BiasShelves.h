#pragma once

#include "dsp/filters/MultiModeFilter.h"

namespace q570
{

/** The tilt that a change of bias gives one end of the spectrum, as two gentle shelves. */
class BiasShelves
{
public:
    enum class End
    {
        low,
        high
    };

    explicit BiasShelves (End);

    void prepare (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    void setOn (bool shouldBeOn) noexcept { on = shouldBeOn; }

    /** From -10 to 10, which is 2.5 dB either way at the low end and 3 dB at the high. */
    void setBias (float newBias) noexcept;

    /** 0 while switched off. */
    float getEffectiveBias() const noexcept { return on ? bias : 0.0f; }

    void process (juce::AudioBuffer<double>&) noexcept;

    /** `process`, as part of several filters in series. */
    void addTo (FilterCascade&) noexcept;

private:
    struct Shelf
    {
        MultiModeFilter filter;
        float frequencyHz, q, rangeDb;
    };

    static std::array<Shelf, 2> makeShelves (End);

    std::array<Shelf, 2> shelves;
    float bias = 0.0f;
    bool on = true;
};

} // namespace q570
