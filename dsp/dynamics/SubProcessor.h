#pragma once

#include "dsp/dynamics/LevelCompressor.h"
#include "dsp/dynamics/PeakHolder.h"
#include "dsp/filters/MultiModeFilter.h"
#include "dsp/util/Buffers.h"
#include "dsp/util/Frame.h"
#include "dsp/util/Levels.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <limits>
#include <span>

namespace q570
{

/** One band of the dynamic EQ: a peak filter whose gain moves, block by block, with the level of a filtered key. */
class SubProcessor
{
public:
    /** Frequencies are in Hz, times in ms, and gain, threshold and knee in dB. Any value but 0 turns a switch on. */
    enum class Setting
    {
        on = 0,
        frequency = 1,
        q = 2,
        gain = 3,
        dynamicMode = 4, /**< At exactly 1 a loud key lowers the band; otherwise it raises it. */
        threshold = 5,
        attack = 6,
        release = 7,
        ratio = 8,
        knee = 9,
        sideChainLowPass = 10,
        sideChainHighPass = 11,
        solo = 12 /**< Puts out the filtered key. */
    };

    static constexpr int numSettings = 13;

    /** The filters stop where they stand, so settings should be sent afterwards. */
    void prepare (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    void setParameter (Setting, float value) noexcept;

    /** Filters `main` in place. `key` has the same length. */
    void process (juce::AudioBuffer<double>& main, const juce::AudioBuffer<double>& key) noexcept;

    /** `process` in two steps, for bands in series that share one key: `followKey` once for them all, which runs
        their side chains in one pass, then `addTo` for each band in turn. */
    static void followKey (std::span<SubProcessor> bands, const juce::AudioBuffer<double>& key) noexcept;
    void addTo (FilterCascade&, const juce::AudioBuffer<double>& key) noexcept;

    /** The band's gain in dB, static and dynamic together, with its peaks held for a display. */
    double getGainMeter() const noexcept { return bandGainMeter.getValue(); }
    void resetGainMeter() noexcept { bandGainMeter.reset(); }

private:
    /** A block's quietest and loudest mean squares, channel by channel. They are never negative, so the loudest starts
        from 0. */
    struct MeanSquareRange
    {
        Frame quietest = Frame::expand (std::numeric_limits<double>::infinity()), loudest = Frame::expand (0.0);
    };

    static void runSideChains (std::span<SubProcessor> bands, const juce::AudioBuffer<double>& key) noexcept;
#if Q570_GNU_EXTENSIONS
    /** Runs two bands' side chains side by side, in one pass. */
    static void runSideChains (SubProcessor& one, SubProcessor& other, const juce::AudioBuffer<double>& key) noexcept;
#endif
    void runSideChain (const juce::AudioBuffer<double>& key) noexcept;
    void keepMeanSquareRanges (const MeanSquareRange&) noexcept;
    void averageGainChanges (const juce::AudioBuffer<double>& key) noexcept;
    void updateGainMeter (const juce::AudioBuffer<double>& main) noexcept;
    float dynamicGain (size_t channel) noexcept;

    MultiModeFilter bandFilter { FilterType::peak };
    MultiModeFilter sideChainLowPass { FilterType::lowPass };
    MultiModeFilter sideChainHighPass { FilterType::highPass };
    StereoBiquad *blockLowPass = nullptr, *blockHighPass = nullptr; // The side chain's sections for this block.
    StereoBiquad soloLowPass, soloHighPass;                         // As they stood before the detector's pass.
    juce::AudioBuffer<double> meanSquares;
    std::array<LevelCompressor::Range, maxChannels> meanSquareRanges {}; // This block's, channel by channel.

    LevelCompressor compressor;
    std::array<double, maxChannels> averageGainChange {};
    PeakHolder bandGainMeter;

    // The voicing sends the static gain again every block, and a band below its knee keeps its gain.
    KeptConversion<dbToGain<float>, float> staticGain;
    std::array<KeptConversion<dbToGain<double>, double>, maxChannels> dynamicGains;
    std::array<KeptConversion<meterDb, float>, maxChannels> metredGainsDb;

    float staticGainDb = 0.0f;
    bool addsGainChange = false;
    bool solo = false;
};

} // namespace q570
