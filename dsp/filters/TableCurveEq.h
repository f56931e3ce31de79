#pragma once

#include "dsp/filters/MultiModeFilter.h"

#include <juce_dsp/juce_dsp.h>

#include <limits>

namespace q570
{

/** A stepped peak EQ whose gain and Q follow tables, one for boosts and one for cuts.

    A cut is partly refilled by a narrower boost at the same frequency. That filter takes its frequency and Q from
    where the main one stands at each `update`, which is behind the settings while the main one glides.
*/
class TableCurveEq
{
public:
    enum class QMode
    {
        wide = 0,
        medium = 1,
        narrow = 2
    };

    void prepare (const juce::dsp::ProcessSpec&) noexcept;
    void skipSmoothing() noexcept;

    /** Each setter ends with an `update` that tunes both sides alike. */
    void setBaseFrequency (float hz) noexcept;
    void setFrequencyOffset (float hz) noexcept;
    void setQMode (QMode) noexcept;
    void setQOffset (float) noexcept;

    /** The step, from -12 (about -9 dB) to 12 (about +9 dB). Only the outer steps narrow the peak noticeably. */
    void setGainIndex (float) noexcept;
    void setGainOffset (float dB) noexcept;

    /** Both at once, with one `update`. */
    void setBaseFrequencyAndGainOffset (float hz, float dB) noexcept;

    /** Scales each side's frequency, gain and Q by 1 + its offset. A right offset of -1 means "as the left". */
    void update (float leftOffset = 0.0f, float rightOffset = -1.0f) noexcept;

    void process (juce::AudioBuffer<double>&) noexcept;

    /** `process`, as one of several filters in series. */
    void addTo (FilterCascade&) noexcept;

private:
    void followMainFilter() noexcept;

    MultiModeFilter mainFilter { FilterType::peak };
    MultiModeFilter compensationFilter { FilterType::peak };
    MultiModeFilter fixedFilter { FilterType::peak };

    float baseFrequency = 10.0f, frequencyOffset = 0.0f;
    float gainIndex = -2.0f, gainOffset = 0.0f;
    QMode qMode = QMode::medium;
    float qOffset = 0.17f;

    float lastGainIndex = std::numeric_limits<float>::quiet_NaN(), qShape = 0.0f;
    float lastGainDb = std::numeric_limits<float>::quiet_NaN(), mainGain = 1.0f;
};

} // namespace q570
