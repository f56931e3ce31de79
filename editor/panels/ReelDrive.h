#pragma once

#include "dsp/voicing/TapeSelection.h"

namespace q570
{

/** The motor of the deck's reels: it runs up while the host plays, and slows down to a stop when it does not. */
class ReelDrive
{
public:
    static constexpr int tickMs = 10;

    void tick (bool playing, bool bypassed, TapeSpeed);

    bool isRunning() const noexcept { return running; }

    /** How many frames a reel turns at each of its steps. */
    float getFramesPerStep() const noexcept { return 0.5f + reelVelocity; }

private:
    void slowDown (TapeSpeed);

    float reelVelocity = 0.6f;
    bool running = false, accelerating = false, decelerating = false, slowingToLowerSpeed = false;
    TapeSpeed lastSpeed = TapeSpeed::ips15;
};

} // namespace q570
