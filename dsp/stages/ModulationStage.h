#pragma once

#include "dsp/effects/TapeEcho.h"
#include "dsp/util/RandomSource.h"

namespace q570
{

/** The transport's wow and flutter, from one of two units.

    The fast unit obeys the two knobs over a wide range. The slow unit has the machine's own amounts, from the voicing,
    and the knobs scale those.
*/
class ModulationStage
{
public:
    enum class Mode
    {
        fast,
        slow
    };

    /** By how much the modulated signal lags, which is the plug-in's latency. */
    static int getDelaySamples (double sampleRate) noexcept;

    explicit ModulationStage (RandomSource randomSource) : random (randomSource) {}

    void prepare (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    /** The stage has not been running, so what its delays hold must not be heard. */
    void interrupt() noexcept { interrupted = true; }

    void setOn (bool) noexcept;
    void setFlange (bool) noexcept;
    void setMode (Mode) noexcept;

    /** Whether only the delayed signal is heard. */
    bool hasLatency() const noexcept { return on && ! flange; }

    /** The knobs, in percent. They reach the slow unit with the next voiced amounts. */
    void setWow (float percent) noexcept;
    void setFlutter (float percent) noexcept;

    /** The machine's amounts, in percent. Lo-fi makes them larger by chance. */
    void setVoicedWow (float percent, bool loFi) noexcept;
    void setVoicedFlutter (float percent, bool loFi) noexcept;

    void process (juce::AudioBuffer<double>&) noexcept;

private:
    float drawLoFiFactor (bool loFi) noexcept;

    TapeEcho wowFlutterSlow, wowFlutterFast;
    RandomSource random;
    float effectiveWow = 10.0f, effectiveFlutter = 10.0f;
    Mode mode = Mode::slow;
    bool on = true, flange = false, interrupted = false;
};

} // namespace q570
