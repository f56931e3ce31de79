/*
 * Answers a plug-in's questions about the play position from a playing flag and a sample counter.
 * The flag is atomic, but the counter is a plain integer, so advance and getPosition belong on the
 * thread that processes audio.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace q570::host
{

/** The host's play head. Any thread may start and stop it. */
class Transport final : public juce::AudioPlayHead
{
public:
    void setPlaying (bool shouldPlay) noexcept { playing = shouldPlay; }
    bool isPlaying() const noexcept { return playing; }

    // The counter holds while stopped, so playing resumes from the same time instead of returning
    // to zero.
    void advance (int numSamples) noexcept { timeInSamples += playing ? numSamples : 0; }

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (playing);
        position.setTimeInSamples (timeInSamples);
        return position;
    }

private:
    std::atomic<bool> playing { true };
    juce::int64 timeInSamples = 0;
};

} // namespace q570::host
