#include "dsp/dynamics/SubProcessor.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
constexpr float sideChainQ = 0.707f;
constexpr float meterReleaseMs = 600.0f, meterHoldMs = 10.0f;
} // namespace

void SubProcessor::prepare (const juce::dsp::ProcessSpec& spec)
{
    bandFilter.prepare (spec);
    allocateBlock (filteredKey, spec);

    for (auto* filter : { &sideChainLowPass, &sideChainHighPass })
    {
        filter->prepare (spec);
        filter->setQ (sideChainQ);
    }

    for (auto& detector : detectors)
        detector.prepare (spec);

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
        case Setting::threshold: setOnDetectors (&LevelCompressor::setThreshold, value); break;
        case Setting::attack: setOnDetectors (&LevelCompressor::setAttack, value); break;
        case Setting::release: setOnDetectors (&LevelCompressor::setRelease, value); break;
        case Setting::ratio: setOnDetectors (&LevelCompressor::setRatio, value); break;
        case Setting::knee: setOnDetectors (&LevelCompressor::setKnee, value); break;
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
    copyBlock (filteredKey, key);
    sideChainLowPass.process (filteredKey);
    sideChainHighPass.process (filteredKey);
    measureDetectorLevels (filteredKey);

    updateGainMeter (main);
    bandFilter.setGain (dynamicGain (0), dynamicGain (1));
    bandFilter.process (main);

    if (solo)
        copyBlock (main, filteredKey);
}

void SubProcessor::measureDetectorLevels (const juce::AudioBuffer<double>& key) noexcept
{
    for (int channel = 0; channel < maxChannels; ++channel)
    {
        const auto side = static_cast<size_t> (channel);
        auto sum = 0.0;

        if (channel < key.getNumChannels())
            for (const auto sample : samplesOf (key, channel))
                sum += gainToDb (detectors[side].computeGain (sample));

        // The last block's average weighs as one more sample.
        averageGainChange[side] = (sum + averageGainChange[side]) / (key.getNumSamples() + 1);
    }
}

void SubProcessor::setOnDetectors (void (LevelCompressor::*setter) (double), float value) noexcept
{
    for (auto& detector : detectors)
        (detector.*setter) (value);
}

void SubProcessor::updateGainMeter (const juce::AudioBuffer<double>& main) noexcept
{
    const auto numSamples = main.getNumSamples();
    const auto rightIsSilent = main.getNumChannels() > 1 && main.getMagnitude (1, 0, numSamples) == 0.0;
    const auto leftDb = gainToDb (bandFilter.getGain (0));

    bandGainMeter.push (rightIsSilent ? (leftDb + gainToDb (bandFilter.getGain (1))) / 2.0f : leftDb, numSamples);
}

float SubProcessor::dynamicGain (size_t channel) const noexcept
{
    const auto change = averageGainChange[channel];
    return static_cast<float> (dbToGain (addsGainChange ? staticGainDb + change : staticGainDb - change));
}

} // namespace q570
