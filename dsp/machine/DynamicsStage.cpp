/*
 * Feeds the machine's settings to a compressor and runs each channel of the main signal through it
 * under the control of the key. A caller may first pull the key's channels together with
 * `linkKeyChannels`. `processDynamics` then updates the automatic times from a mono mix,
 * compresses channel by channel, and hands each sample's gain on to the saturator.
 */
#include "dsp/machine/DynamicsStage.h"

#include <algorithm>

namespace q570
{
namespace
{

constexpr double msPerSecond = 1000.0;

/** Maps -10 to 10 onto 0.045 to 1.8. */
float toTimeScale (float value) noexcept
{
    // The middle of the range is not quite neutral: 0 gives (0.975 + 0.05) * 0.9 = 0.9225.
    return static_cast<float> (((value + 10.0) * 1.95 / 20.0 + 0.05) * 0.9);
}

float toDetectorConstant (float value) noexcept
{
    // 0 gives 100 and 1 gives 190. The limits are met at -1 and at 10, and anything beyond them is
    // held there.
    return std::clamp (100.0f + 90.0f * value, 10.0f, 1000.0f);
}

CompressorStage::Mode toMode (float value) noexcept
{
    return value == 1.0f ? CompressorStage::Mode::expander : CompressorStage::Mode::compressor;
}

} // namespace

DynamicsStage::DynamicsStage (const MachineSettings& machineSettings,
                              const stk::DSPContext& context,
                              RandomSource random) noexcept
    : settings (machineSettings),
      compressor (random.fork()),
      saturator (context, random.fork())
{
}

void DynamicsStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    compressor.prepare (spec);
    // `processDynamics` and `mixToMono` take the leading part of these buffers without checking
    // the length, so a block must not be longer than the prepared maximum.
    monoKey.resize (spec.maximumBlockSize);
    compressorGains.resize (spec.maximumBlockSize);
}

void DynamicsStage::settingChanged (Setting setting) noexcept
{
    const auto value = settings[setting];
    const auto isOn = settings.isOn (setting);

    switch (setting)
    {
        case Setting::threshold: compressor.setThreshold (value); break;
        case Setting::ratio: compressor.setRatio (value); break;
        case Setting::range: compressor.setRange (value); break;
        case Setting::knee: compressor.setKnee (value); break;
        case Setting::expander: compressor.setMode (toMode (value)); break;
        case Setting::detectorConstant: compressor.setDetectorConstant (toDetectorConstant (value)); break;
        case Setting::autoAttackScale: compressor.setAttackScale (toTimeScale (value)); break;
        case Setting::autoReleaseScale: compressor.setReleaseScale (toTimeScale (value)); break;
        case Setting::randomAttack: compressor.setProgramDependentAttack (isOn); break;
        case Setting::randomRelease: compressor.setProgramDependentRelease (isOn); break;
        case Setting::dcCutoff: saturator.updateDcCutoff (settings); break;

        case Setting::attack:
        case Setting::autoAttack:
            // Either setting sends both the flag and the time, so switching the automatic mode
            // also hands over the set time again. The setting is in seconds: 0.01 becomes 10 ms.
            compressor.setAutoAttack (settings.isOn (Setting::autoAttack));
            compressor.setAttack (settings[Setting::attack] * msPerSecond);
            break;

        case Setting::release:
        case Setting::autoRelease:
            compressor.setAutoRelease (settings.isOn (Setting::autoRelease));
            compressor.setRelease (settings[Setting::release] * msPerSecond);
            break;

        default: break;
    }
}

void DynamicsStage::linkKeyChannels (juce::AudioBuffer<double>& key) const noexcept
{
    if (! settings.isOn (Setting::keyLink) || key.getNumChannels() != 2)
        return;

    const auto amount = settings[Setting::keyLinkAmount] / 100.0;
    const auto left = samplesOf (key, 0);
    const auto right = samplesOf (key, 1);

    for (size_t i = 0; i < left.size(); ++i)
    {
        // The added 1 cancels out below. With samples 0.5 and 0.1 at 50 %, the shifted mean is
        // 1.3, and the results are 0.4 and 0.2. At 100 % both become 0.3.
        const auto l = left[i] + 1.0;
        const auto r = right[i] + 1.0;
        const auto mean = (l + r) * 0.5;
        left[i] = (mean - l) * amount + l - 1.0;
        right[i] = (mean - r) * amount + r - 1.0;
    }
}

void DynamicsStage::processDynamics (const juce::AudioBuffer<double>& key, juce::AudioBuffer<double>& main) noexcept
{
    // Done once before the loop and from both key channels together, so that every channel is
    // compressed with the same times.
    if (compressor.hasAutomaticTimes())
        compressor.updateAutomaticTimes (mixToMono (key));

    // Tested last in the condition below. If it came first, turning the saturation off would skip
    // the call that does the compressing.
    const auto saturates = settings[Setting::saturationCharacter] > 0.5f;

    for (int channel = 0; channel < main.getNumChannels(); ++channel)
    {
        // The key must have at least as many channels as the main signal.
        const auto keySamples = samplesOf (key, channel);
        const auto samples = samplesOf (main, channel);
        // All channels share this buffer, so the saturator has to use a channel's gains before the
        // next channel overwrites them.
        const auto gains = std::span { compressorGains }.first (samples.size());
        // The saturation does not feed back into the compressor, which its key alone drives, so it can follow it.
        if (compressor.process (channel, keySamples, samples, gains) && saturates)
            saturator.process (samples, gains, channel);
    }
}

std::span<const double> DynamicsStage::mixToMono (const juce::AudioBuffer<double>& key) noexcept
{
    const auto left = samplesOf (key, 0);

    // A mono key is returned as a view of itself, without a copy. A stereo one gives a view of
    // `monoKey`, which holds until the next call.
    if (key.getNumChannels() == 1)
        return left;

    const auto right = samplesOf (key, 1);
    const auto mono = std::span { monoKey }.first (left.size());

    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = (left[i] + right[i]) * 0.5;

    return mono;
}

} // namespace q570
