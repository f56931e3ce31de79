#include "dsp/machine/ParallelHarmonics.h"

namespace q570
{
namespace
{

constexpr float levelPerDrive = 0.22f;
constexpr float scaleDbPerDrive = -2.5f;

} // namespace

void ParallelHarmonics::settingChanged (Setting setting) noexcept
{
    if (setting == Setting::harmonicsDrive || setting == Setting::saturationDrive)
    {
        setParallelHarmonicsDrive (settings[Setting::harmonicsDrive]);
    }
    else if (setting == Setting::dcCutoff)
    {
        plain.updateDcCutoff (settings);
        driven.updateDcCutoff (settings);
    }
}

void ParallelHarmonics::setParallelHarmonicsDrive (float drive) noexcept
{
    plain.soft.setLevel (followed.soft.getLevel());
    plain.fold.setLevel (followed.fold.getLevel());
    driven.soft.setLevel (followed.soft.getLevel() + levelPerDrive * drive);
    driven.fold.setLevel (followed.fold.getLevel() + levelPerDrive * drive);
}

void ParallelHarmonics::process (juce::AudioBuffer<double>& block) noexcept
{
    const auto scale = dbToGain (scaleDbPerDrive * settings[Setting::harmonicsDrive]);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        for (auto& sample : samplesOf (block, channel))
        {
            auto drivenSample = sample;
            auto plainSample = sample;
            driven.processInSeries (drivenSample, channel);
            plain.processInSeries (plainSample, channel);
            sample += (drivenSample - plainSample) * scale;
        }
    }
}

} // namespace q570
