/*
 * Feeds the plug-in one block after another from its own thread, paced by a steady clock. The
 * thread is the last member, so it starts when the others exist, and its destructor asks it to
 * stop and joins it before they go. The plug-in must be prepared beforehand and outlive the
 * player.
 */
#include "tools/host/audio/Player.h"

#include <chrono>

namespace q570::host
{

Player::Player (HostedPlugin& pluginToPlay, juce::AudioBuffer<double> signal)
    : plugin (pluginToPlay),
      loop (std::move (signal)),
      audioThread ([this] (const auto& stop) { run (stop); })
{
}

void Player::run (const std::stop_token& stop)
{
    using Clock = std::chrono::steady_clock;

    // Size and rate are read once, at the start: 512 samples at 48000 Hz make a block last about
    // 10.67 ms.
    juce::AudioBuffer<double> block { loop.getNumChannels(), plugin.getInstance().getBlockSize() };
    const auto blockDuration = std::chrono::round<Clock::duration> (
        std::chrono::duration<double> { block.getNumSamples() / plugin.getInstance().getSampleRate() });

    // A late block is not made up for, as on a sound card.
    for (auto due = Clock::now(); ! stop.stop_requested(); due = std::max (due + blockDuration, Clock::now()))
    {
        std::this_thread::sleep_until (due);

        if (plugin.getTransport().isPlaying())
            readSignal (block);
        else
            block.clear();

        plugin.process (block);
    }
}

void Player::readSignal (juce::AudioBuffer<double>& block) noexcept
{
    for (int i = 0; i < block.getNumSamples(); ++i)
    {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.setSample (channel, i, loop.getSample (channel, loopPosition));

        // Wraps even within a block. The position stands still while the transport is stopped, so
        // the signal resumes where it left off.
        loopPosition = (loopPosition + 1) % loop.getNumSamples();
    }
}

} // namespace q570::host
