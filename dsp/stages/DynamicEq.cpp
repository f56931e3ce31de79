/*
 * Runs a block through the bands in series, with all of them reacting to one stored key signal.
 * `listenTo` has to come before the `process` that is to use its key, since `process` only reads
 * the stored copy. Settings arrive by slot and go through a table to the band's own setting.
 */
#include "dsp/stages/DynamicEq.h"

#include "dsp/util/Buffers.h"

namespace q570
{

namespace
{
using BandSetting = SubProcessor::Setting;

/** In the order of `BandSlot`, which is not quite the settings' own. */
constexpr std::array<BandSetting, slotsPerBand> settingOfSlot {
    BandSetting::on,      BandSetting::frequency,        BandSetting::q,
    BandSetting::gain,    BandSetting::dynamicMode,      BandSetting::threshold,
    BandSetting::release, BandSetting::attack,           BandSetting::knee,
    BandSetting::ratio,   BandSetting::sideChainLowPass, BandSetting::sideChainHighPass,
    BandSetting::solo
};
} // namespace

void DynamicEq::prepare (const juce::dsp::ProcessSpec& spec)
{
    allocateBlock (sideChain, spec);

    for (auto& band : bands)
        band.prepare (spec);
}

void DynamicEq::skipSmoothing() noexcept
{
    for (auto& band : bands)
        band.skipSmoothing();
}

void DynamicEq::setSlot (int band, BandSlot slot, float value) noexcept
{
    // Neither index is checked: `band` must lie from 0 to `numBands` - 1, and `slot` must have an
    // entry in the table.
    bands[static_cast<size_t> (band)].setParameter (settingOfSlot[static_cast<size_t> (slot)], value);
}

void DynamicEq::resetGainMeters() noexcept
{
    for (auto& band : bands)
        band.resetGainMeter();
}

void DynamicEq::listenTo (const juce::AudioBuffer<double>& key) noexcept
{
    copyBlock (sideChain, key);
}

void DynamicEq::process (juce::AudioBuffer<double>& block) noexcept
{
    SubProcessor::followKey (bands, sideChain);
    FilterCascade cascade (block);

    for (auto& band : bands)
        band.addTo (cascade, sideChain);
}

} // namespace q570
