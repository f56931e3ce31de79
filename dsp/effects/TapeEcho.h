#pragma once

#include "dsp/effects/TapeEchoCore.h"

namespace q570
{

/** The wow and flutter of a tape transport, or at a mix of 0.5 its flanging. Wow sets the depth and flutter the rate. */
class TapeEcho : private TapeEchoCore
{
public:
    /** The wet signal lags by this much on average. */
    static constexpr double centreDelayMs = 1.1;

    /** Keeps wow, flutter, the range and the bypass, and puts the mix back to 1. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** 0 to 100 swings the delay by 3.94 to 10 %, or in the wide range by up to 100 %. */
    void setWow (float percent) noexcept;

    /** 0 to 100 runs from 1.88 to 5 Hz, or in the wide range to 20 Hz. */
    void setFlutter (float percent) noexcept;

    void enableWideRange() noexcept;

    using TapeEchoCore::process;
    using TapeEchoCore::reset;
    using TapeEchoCore::setBypass;
    using TapeEchoCore::setMix;
    using TapeEchoCore::skipSmoothing;

private:
    void applyWowFlutter() noexcept;

    float wowPercent = 0.0f;
    float flutterPercent = 100.0f;
    bool wideRange = false;
};

} // namespace q570
