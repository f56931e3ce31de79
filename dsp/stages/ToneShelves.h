#pragma once

#include "dsp/filters/MultiModeFilter.h"

namespace q570
{

/** The user's low and high shelf, which sit either before or after the tape path. */
class ToneShelves
{
public:
    enum class Position
    {
        post,
        pre
    };

    void prepare (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    void setPosition (Position newPosition) noexcept { position = newPosition; }
    void setLowShelfOn (bool on) noexcept { lowShelfOn = on; }
    void setHighShelfOn (bool on) noexcept { highShelfOn = on; }

    /** `amount` runs from -10 to 10, which is 6 dB either way on the low shelf and 6.9 dB on the high. */
    void setLowShelfAmount (float amount) noexcept;
    void setHighShelfAmount (float amount) noexcept;

    /** Does nothing unless this is where the shelves sit. */
    void processAt (Position, juce::AudioBuffer<double>&) noexcept;

    /** `processAt`, as part of several filters in series. */
    void addTo (Position, FilterCascade&) noexcept;

private:
    MultiModeFilter lowShelf { FilterType::lowShelf }, highShelf { FilterType::highShelf };
    Position position = Position::post;
    bool lowShelfOn = true, highShelfOn = true;
};

} // namespace q570
