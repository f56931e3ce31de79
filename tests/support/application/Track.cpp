/*
 * Drives the processor as a host's track would. Construction attaches the play head, applies the
 * settings and then prepares, so the first block already plays with them; render afterwards sends
 * signals through in blocks of the prepared size.
 */
#include "tests/support/application/Track.h"

namespace q570::test
{

// Settings are applied in order, so where both lists name a parameter, the value from `more` wins.
Settings operator+ (Settings settings, const Settings& more)
{
    settings.insert (settings.end(), more.begin(), more.end());
    return settings;
}

Track::Track (const Settings& settings, Format initialFormat)
{
    processor.setPlayHead (this);
    set (settings);
    prepare (initialFormat);
}

void Track::set (Param param, float value)
{
    auto* parameter = processor.getState().getValueTreeState().getParameter (keyOf (param));
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void Track::set (const Settings& settings)
{
    for (const auto& [param, value] : settings)
        set (param, value);
}

void Track::prepare (Format newFormat)
{
    format = newFormat;
    processor.setPlayConfigDetails (format.numChannels, format.numChannels, format.sampleRate, format.blockSize);
    processor.prepareToPlay (format.sampleRate, format.blockSize);
}

Signal Track::render (Signal signal)
{
    return processInBlocks (std::move (signal), format.blockSize, asProcessing());
}

Processing Track::asProcessing()
{
    // Captures the track itself, which has to outlive the returned function.
    return [this] (Signal& block)
    {
        juce::MidiBuffer midi;
        processor.processBlock (block, midi);
    };
}

void Track::finishFade()
{
    // At least one block is played before the fade is checked, as a new selection may not have
    // started one yet.
    const auto silence = constant (0.0, format.blockSize, format.numChannels);

    do
        render (silence);
    while (processor.getTapeSelectionFade().isUnderWay());
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Track::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (playing);
    return position;
}

} // namespace q570::test
