#pragma once

#include "core/meters/AverageMeter.h"
#include "core/meters/FallingMeter.h"
#include "dsp/util/Buffers.h"

#include <juce_events/juce_events.h>

namespace q570
{

enum class MeterDirection
{
    input,
    output
};

/** The input and output levels of both channels, in dBFS: the audio thread measures, the message thread reads. */
class LevelMeters final : public juce::Timer
{
public:
    ~LevelMeters() override;

    void prepareMeters (const juce::dsp::ProcessSpec&);

    /** Audio thread. */
    void measure (MeterDirection, const juce::AudioBuffer<double>&) noexcept;

    /** The highest average since the last call. Each meter must have one reader. */
    float takeAverageMeterLevel (MeterDirection, int channel) noexcept;

    /** The falling peak. A mono instance answers with its one channel for both. */
    float getMeterLevel (MeterDirection, int channel) const noexcept;

    /** Lets the peaks fall by one step. */
    void timerCallback() override;

private:
    struct Meter
    {
        AverageMeter average;
        FallingMeter peak;
    };

    static size_t indexOf (MeterDirection, int channel) noexcept;

    std::array<Meter, 2 * maxChannels> meters;
    std::atomic<bool> stereo { true };
};

} // namespace q570
