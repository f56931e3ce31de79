#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <limits>

namespace q570
{

/** Dips the output by 0.1 every 30 ms, has the tape selection changed at -6 dB, and brings the output back.

    Its time is the audio's own, counted in the samples that pass through it, so that a bounce changes where playback
    does and a stalled message thread cannot hold a change back. Audio thread only.
*/
class TapeSelectionFade
{
public:
    /** Ends any fade, at full gain. */
    void prepare (double sampleRate) noexcept;

    /** A fade that is rising falls again from where it is; one that is falling goes on as it was. */
    void startTapeSelectionFade() noexcept;

    bool isUnderWay() const noexcept { return state != State::idle; }
    float getFadeGain() const noexcept { return fadeGain; }

    /** How many of the coming samples go by before the selection is to change. */
    int getSamplesToSwitch() const noexcept;

    /** Takes the block through the fade, scaled only when `audible`. A block ends where the selection is to change, or
        before: the return says whether it does. */
    bool process (juce::AudioBuffer<double>&, bool audible) noexcept;

private:
    enum class State
    {
        idle,
        falling,
        rising
    };

    static constexpr auto never = std::numeric_limits<int>::max();

    int getSamplesAtThisGain() const noexcept { return isUnderWay() ? samplesToNextStep : never; }
    bool advance (int numSamples) noexcept;

    int samplesPerStep = 1323, samplesToNextStep = 0;
    float fadeGain = 1.0f;
    State state = State::idle;
};

} // namespace q570
