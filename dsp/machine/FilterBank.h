#pragma once

#include "dsp/machine/FilterSection.h"

namespace q570
{

/** The machine's equaliser: sections A (low) and B (high) on the main signal, C (low) and D (high) on the key. */
class FilterBank
{
public:
    explicit FilterBank (const MachineSettings&);

    void prepare (const juce::dsp::ProcessSpec&);
    void settingChanged (Setting) noexcept;
    void skipSmoothing() noexcept;
    void setFilterDrift (float deviation) noexcept;

    void process (juce::AudioBuffer<double>& main, juce::AudioBuffer<double>& key) noexcept;

    /** `process`, with the key's filters added to a cascade that may already hold some. */
    void process (juce::AudioBuffer<double>& main, FilterCascade& key) noexcept;

private:
    std::array<FilterSection, 4> sections;
};

} // namespace q570
