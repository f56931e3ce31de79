#pragma once

#include "editor/ScaledImage.h"
#include "editor/ShowingTimer.h"
#include "editor/meters/MeterLevelSource.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace q570::meters
{

/** A readout of the band-width limiter's gain reduction, which falls to 0 once the limiter seems to have stopped. */
class BWLimiterGRMeter final : public juce::Component
{
public:
    /** `gainReduction` is in dB, 0 or more. While `counter` moves, an unchanging reading is believed. */
    BWLimiterGRMeter (MeterLevelSource gainReduction, MeterLevelSource counter);

    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics&) override;

    ShowingTimer timer;

private:
    void update();

    MeterLevelSource gainReductionSource, counterSource;
    juce::SmoothedValue<float> displayValue;
    float previousValue = 0.0f, previousCounter = 0.0f;
    int repeatCount = 0;

    juce::String text { "0.0" };
    ScaledImage labelImage { *this, artwork::gainReductionLabel };
};

} // namespace q570::meters
