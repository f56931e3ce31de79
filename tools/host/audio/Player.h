#pragma once

#include "tools/host/audio/HostedPlugin.h"

#include <thread>

namespace q570::host
{

/** Stands in for a sound card: calls a prepared plug-in in real time, on a thread of its own, and drops the result.
    The plug-in gets a signal in a loop while its transport plays, and silence while it is stopped.
*/
class Player
{
public:
    Player (HostedPlugin&, juce::AudioBuffer<double> signal);

    std::thread::native_handle_type getAudioThread() { return audioThread.native_handle(); }

private:
    void run (const std::stop_token&);
    void readSignal (juce::AudioBuffer<double>& block) noexcept;

    HostedPlugin& plugin;
    const juce::AudioBuffer<double> loop;
    int loopPosition = 0;
    std::jthread audioThread;
};

} // namespace q570::host
