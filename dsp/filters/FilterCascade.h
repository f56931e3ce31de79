#pragma once

#include "dsp/filters/StereoBiquad.h"

namespace q570
{

/** Runs biquads in series over one block. It gathers them to run several in a pass, which costs little more than one. */
class FilterCascade
{
public:
    explicit FilterCascade (juce::AudioBuffer<double>& blockToFilter) noexcept : block (blockToFilter) {}
    ~FilterCascade() { flush(); }

    /** The section has to stay as it is until the cascade is flushed or ends. */
    void add (StereoBiquad&) noexcept;

    /** Runs the sections that are waiting, and returns the block for work of another kind. */
    juce::AudioBuffer<double>& flush() noexcept;

    /** The block as far as it has been filtered. */
    const juce::AudioBuffer<double>& peek() const noexcept { return block; }

private:
    juce::AudioBuffer<double>& block;
    std::array<StereoBiquad*, 5> waiting {};
    size_t numWaiting = 0;

    JUCE_DECLARE_NON_COPYABLE (FilterCascade)
};

} // namespace q570
