#include "dsp/dynamics/SubProcessor.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
constexpr float sideChainQ = 0.707f;
constexpr double deepestGainChangeDb = -100.0;
constexpr float meterReleaseMs = 600.0f, meterHoldMs = 10.0f;
} // namespace

void SubProcessor::prepare (const juce::dsp::ProcessSpec& spec)
{
    bandFilter.prepare (spec);
    allocateBlock (meanSquares, spec);

    for (auto* filter : { &sideChainLowPass, &sideChainHighPass })
    {
        filter->prepare (spec);
        filter->setQ (sideChainQ);
    }

    compressor.prepare (spec);

    bandGainMeter.setReleaseTime (meterReleaseMs);
    bandGainMeter.setHoldInterval (meterHoldMs);
    bandGainMeter.prepare (spec);
}

void SubProcessor::skipSmoothing() noexcept
{
    bandFilter.skipSmoothing();
    sideChainLowPass.skipSmoothing();
    sideChainHighPass.skipSmoothing();
}

void SubProcessor::setParameter (Setting setting, float value) noexcept
{
    switch (setting)
    {
        case Setting::on: bandFilter.setBypassed (value == 0.0f); break;
        case Setting::frequency: bandFilter.setFrequency (value); break;
        case Setting::q: bandFilter.setQ (value); break;
        case Setting::dynamicMode: addsGainChange = value == 1.0f; break;
        case Setting::threshold: compressor.setThreshold (value); break;
        case Setting::attack: compressor.setAttack (value); break;
        case Setting::release: compressor.setRelease (value); break;
        case Setting::ratio: compressor.setRatio (value); break;
        case Setting::knee: compressor.setKnee (value); break;
        case Setting::sideChainLowPass: sideChainLowPass.setFrequency (value); break;
        case Setting::sideChainHighPass: sideChainHighPass.setFrequency (value); break;
        case Setting::solo: solo = value != 0.0f; break;

        case Setting::gain:
            staticGainDb = value;
            bandFilter.setGain (dbToGain (value));
            break;
    }
}

void SubProcessor::process (juce::AudioBuffer<double>& main, const juce::AudioBuffer<double>& key) noexcept
{
    FilterCascade cascade (main);
    addTo (cascade, key);
}

void SubProcessor::addTo (FilterCascade& cascade, const juce::AudioBuffer<double>& key) noexcept
{
    auto& lowPass = sideChainLowPass.beginBlock();
    auto& highPass = sideChainHighPass.beginBlock();

    if (solo)
    {
        // Copies, because the detector's pass is still to come.
        auto soloLowPass = lowPass, soloHighPass = highPass;
        auto& main = cascade.flush();
        copyBlock (main, key);
        processFrames (main, main, soloLowPass, soloHighPass);
    }

    measureDetectorLevels (key, lowPass, highPass);
    updateGainMeter (cascade.peek());
    bandFilter.setGain (dynamicGain (0), dynamicGain (1));

    if (solo)
        bandFilter.skipBlock();
    else
        bandFilter.addTo (cascade);
}

void SubProcessor::measureDetectorLevels (const juce::AudioBuffer<double>& key,
                                          StereoBiquad& lowPass,
                                          StereoBiquad& highPass) noexcept
{
    shapeLike (meanSquares, key);
    processFrames (key, meanSquares, lowPass, highPass, compressor.getDetector());
    lowPass.snapToZero();
    highPass.snapToZero();

    for (int channel = 0; channel < maxChannels; ++channel)
    {
        auto& average = averageGainChange[static_cast<size_t> (channel)];
        const auto sum =
            channel < key.getNumChannels() ? compressor.sumGainChanges (samplesOf (meanSquares, channel)) : 0.0f;

        // The last block's average weighs as one more sample.
        average = std::max ((sum + average) / (key.getNumSamples() + 1), deepestGainChangeDb);
    }
}

void SubProcessor::updateGainMeter (const juce::AudioBuffer<double>& main) noexcept
{
    const auto numSamples = main.getNumSamples();
    const auto isZero = [] (double sample) { return sample == 0.0; };
    const auto rightIsSilent = main.getNumChannels() > 1 && std::ranges::all_of (samplesOf (main, 1), isZero);
    const auto leftDb = metredGainsDb[0](bandFilter.getGain (0));

    bandGainMeter.push (rightIsSilent ? (leftDb + metredGainsDb[1](bandFilter.getGain (1))) / 2.0f : leftDb,
                        numSamples);
}

float SubProcessor::dynamicGain (size_t channel) noexcept
{
    const auto change = averageGainChange[channel];
    return static_cast<float> (dynamicGains[channel](addsGainChange ? staticGainDb + change : staticGainDb - change));
}

} // namespace q570
