#pragma once

#include "dsp/dynamics/SubProcessor.h"
#include "dsp/voicing/VoicingSlot.h"

namespace q570
{

/** The five dynamic EQ bands in series, all keyed by one side chain. Bands count from 0. */
class DynamicEq
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    void setSlot (int band, BandSlot, float value) noexcept;

    /** In dB. */
    double getGainMeter (int band) const noexcept { return bands[static_cast<size_t> (band)].getGainMeter(); }
    void resetGainMeters() noexcept;

    /** Takes the key for the next `process`, which may come further down the chain. */
    void listenTo (const juce::AudioBuffer<double>& key) noexcept;
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    std::array<SubProcessor, numBands> bands;
    juce::AudioBuffer<double> sideChain;
};

} // namespace q570
