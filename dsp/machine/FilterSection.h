#pragma once

#include "dsp/filters/MultiModeFilter.h"
#include "dsp/machine/MachineSettings.h"

namespace q570
{

/** One band of the machine's equaliser: a shelf, a parallel band-pass, or a wide dip with a narrow peak in it. */
class FilterSection
{
public:
    /** What tells the machine's four sections apart. */
    struct Layout
    {
        Setting on, mode, amount, frequency;
        FilterType shelfType;
        float shelfQ;
    };

    FilterSection (const MachineSettings&, const Layout&);

    void prepare (const juce::dsp::ProcessSpec&);
    void settingChanged (Setting) noexcept;
    void skipSmoothing() noexcept;

    /** Lets every frequency, Q and gain glide to `1 + deviation` times its setting. */
    void setFilterDrift (float deviation) noexcept;

    /** Takes the band from the signal as the cascade has filtered it so far, if `addTo` is going to add one. */
    void takeBandFrom (FilterCascade&) noexcept;

    /** Adds the shelf or the dip and peak to the cascade, or the band to what the cascade has filtered so far. */
    void addTo (FilterCascade&) noexcept;

private:
    bool addsBand() const noexcept;
    std::array<MultiModeFilter*, 4> filters() noexcept { return { &shelf, &bandPass, &wideDip, &narrowPeak }; }

    const MachineSettings& settings;
    Layout layout;
    MultiModeFilter shelf { layout.shelfType };
    MultiModeFilter bandPass { FilterType::bandPass };
    MultiModeFilter wideDip { FilterType::peak };
    MultiModeFilter narrowPeak { FilterType::peak };
    juce::AudioBuffer<double> band;
};

} // namespace q570
