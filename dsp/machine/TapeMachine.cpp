#include "dsp/machine/TapeMachine.h"

#include <algorithm>

namespace q570
{
namespace
{

constexpr double limiterReleaseMs = 10.0;

constexpr DriftTimer::Pace driveDriftPace { 1500.0, 20.0 };
constexpr DriftTimer::Pace filterDriftPace { 30.0, 0.15 };
constexpr float thresholdDriftDepth = 0.5f;
constexpr double driftDepth = 0.15;

} // namespace

TapeMachine::TapeMachine (RandomSource random)
    : dynamics (settings, context, random.fork()),
      driveDrift (random.fork(), driveDriftPace),
      filterDrift (random.fork(), filterDriftPace)
{
    movableLimiter.setRelease (limiterReleaseMs);
    outputLimiter.setRelease (limiterReleaseMs);
}

void TapeMachine::prepare (const juce::dsp::ProcessSpec& spec)
{
    context.setSampleRate (spec.sampleRate);
    numChannels = static_cast<int> (spec.numChannels);
    allocateBlock (key, spec);
    allocateBlock (dry, spec);

    midSide.prepare (spec);
    firstDrive.prepare (spec);
    tone.prepare (spec);
    filterBank.prepare (spec);
    dynamics.prepare (spec);
    secondDrive.prepare (spec);
    movableLimiter.prepare (spec);
    outputLimiter.prepare (spec);
    driveDrift.prepare (spec.sampleRate);
    filterDrift.prepare (spec.sampleRate);

    for (const auto& [setting, value] : tapeMachineDefaults)
        setParameter (setting, value);
}

void TapeMachine::reset() noexcept
{
    firstDrive.resetOversamplers();
    tone.reset();
    dynamics.reset();
    secondDrive.resetOversamplers();
    movableLimiter.reset();
    outputLimiter.reset();
}

void TapeMachine::setParameter (Setting setting, float value) noexcept
{
    if (! MachineSettings::exists (setting))
        return;

    settings.set (setting, value);

    firstDrive.settingChanged (setting);
    tone.settingChanged (setting);
    filterBank.settingChanged (setting);
    dynamics.settingChanged (setting);
    saturation.settingChanged (setting);
    secondDrive.settingChanged (setting);
    harmonics.settingChanged (setting);

    if (setting == Setting::limiterThreshold)
        movableLimiter.setThreshold (value);
    else if (setting == Setting::outputThreshold)
        outputLimiter.setThreshold (value);
}

float TapeMachine::getParameter (Setting setting) const noexcept
{
    return MachineSettings::exists (setting) ? settings[setting] : 0.0f;
}

void TapeMachine::applyDefaults() noexcept
{
    // Writing a setting again would undo its drift and the compressor's varied times.
    for (const auto& [setting, value] : tapeMachineDefaults)
        if (settings[setting] != value)
            setParameter (setting, value);
}

void TapeMachine::skipSmoothing() noexcept
{
    tone.skipSmoothing();
    filterBank.skipSmoothing();
}

int TapeMachine::getOversamplingLatency() const noexcept
{
    return firstDrive.getLatencyInSamples() + secondDrive.getLatencyInSamples();
}

void TapeMachine::process (juce::AudioBuffer<double>& buffer) noexcept
{
    const auto channelsToProcess = std::min (numChannels, buffer.getNumChannels());

    if (channelsToProcess == 0 || buffer.getNumSamples() == 0)
        return;

    const juce::ScopedNoDenormals noDenormals;
    juce::AudioBuffer<double> main { buffer.getArrayOfWritePointers(), channelsToProcess, buffer.getNumSamples() };

    takeInput (main);
    processTape (main);
    blend (main);
    finishOutput (main);
}

void TapeMachine::takeInput (juce::AudioBuffer<double>& main) noexcept
{
    if (! settings.isOn (Setting::skipInputTrim))
        applyGain (main, settings.gainOf (Setting::inputTrim));

    copyBlock (key, main);
    copyBlock (dry, main);
    firstDrive.alignDrySignal (dry);
    secondDrive.alignDrySignal (dry);

    if (settings.isOn (Setting::invertInput))
        invertPolarity (main);
}

void TapeMachine::processTape (juce::AudioBuffer<double>& main) noexcept
{
    limitAt (LimiterPosition::input, main);
    limitAt (LimiterPosition::key, key);
    midSide.split (main);
    firstDrive.process (main);
    processFilters (main);
    dynamics.linkKeyChannels (key);
    dynamics.processDynamics (key, main);
    saturation.process (main);
    applyRandomDrift (main.getNumSamples());
    limitAt (LimiterPosition::afterSaturation, main);
    secondDrive.process (main);
    midSide.rejoin (main);
}

// The key's tone filter and its sections run in one pass where nothing stands between them.
void TapeMachine::processFilters (juce::AudioBuffer<double>& main) noexcept
{
    FilterCascade keyFilters (key);
    tone.addTo (keyFilters);
    filterBank.process (main, keyFilters);
}

void TapeMachine::blend (juce::AudioBuffer<double>& main) noexcept
{
    const auto wetGainBeforeMix = settings.is (Setting::wetGainBeforeMix, 1);
    const auto harmonicsBeforeMix = ! settings.isOn (Setting::harmonicsAfterMix);

    if (wetGainBeforeMix)
        applyWetGain (main);

    if (harmonicsBeforeMix)
        harmonics.process (main);

    mixInDry (main);

    if (! harmonicsBeforeMix)
        harmonics.process (main);

    if (! wetGainBeforeMix)
        applyWetGain (main);
}

void TapeMachine::finishOutput (juce::AudioBuffer<double>& main) noexcept
{
    if (settings.isOn (Setting::outputLimiter))
        outputLimiter.process (main);

    applyGain (main, settings.gainOf (Setting::outputTrim));

    if (settings.isOn (Setting::differenceListen))
        subtractFromDry (main);

    if (settings.isOn (Setting::keyListen))
        copyBlock (main, key);

    if (settings.isOn (Setting::invertOutput))
        invertPolarity (main);
}

void TapeMachine::limitAt (LimiterPosition position, juce::AudioBuffer<double>& block) noexcept
{
    if (settings.is (Setting::limiterPosition, position))
        movableLimiter.process (block);
}

void TapeMachine::applyWetGain (juce::AudioBuffer<double>& main) noexcept
{
    limitAt (LimiterPosition::output, main);
    applyGain (main, settings.gainOf (Setting::wetGain));
}

void TapeMachine::mixInDry (juce::AudioBuffer<double>& main) const noexcept
{
    const auto dryProportion = settings[Setting::dryProportion];
    applyGain (main, 1.0f - dryProportion);
    addBlock (main, dry, dryProportion);
}

void TapeMachine::subtractFromDry (juce::AudioBuffer<double>& main) const noexcept
{
    invertPolarity (main);
    addBlock (main, dry);
}

// Every move starts from the settings, so that the moves never add up.
void TapeMachine::applyRandomDrift (int numSamples) noexcept
{
    if (const auto deviation = driveDrift.advance (numSamples))
    {
        const auto driveFactor = static_cast<float> (driftDepth * *deviation) + 1.0f;
        movableLimiter.setThreshold ((thresholdDriftDepth * *deviation + 1.0f) * settings[Setting::limiterThreshold]);
        saturation.setSaturationDrive (driveFactor * settings[Setting::saturationDrive]);
        harmonics.setParallelHarmonicsDrive (driveFactor * settings[Setting::harmonicsDrive]);
    }

    if (const auto deviation = filterDrift.advance (numSamples))
        filterBank.setFilterDrift (static_cast<float> (driftDepth * *deviation));
}

} // namespace q570
