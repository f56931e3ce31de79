/*
 * Turns the play, bypass and speed states into a reel velocity, one step per tick, with flags that
 * carry a run-up or a braking over many ticks.
 */
#include "editor/panels/ReelDrive.h"

#include <utility>

namespace q570
{
namespace
{
constexpr auto velocityAt15 = 1.0f, velocityAt30 = 2.0f, stallVelocity = 0.55f;

// Changes of velocity in one tick.
constexpr auto runUp = 0.042f, brakingAt15 = 0.084f, brakingAt30 = 0.056f;
} // namespace

void ReelDrive::tick (bool playing, bool bypassed, TapeSpeed speed)
{
    // The exchange stands first so that a change of speed is remembered even while stopped, and
    // does not count as new at the next start.
    if (std::exchange (lastSpeed, speed) != speed && playing)
    {
        if (speed == TapeSpeed::ips15)
            slowingToLowerSpeed = decelerating = true;
        else
            accelerating = true;
    }

    if (playing && ! bypassed)
    {
        if (! running)
            running = accelerating = true;
    }
    else if (running)
    {
        decelerating = true;
    }

    if (accelerating)
    {
        // From 0.6 at 15 ips, ten ticks of 0.042 reach 1.02 and end the run-up.
        reelVelocity += runUp;
        accelerating = reelVelocity < (speed == TapeSpeed::ips15 ? velocityAt15 : velocityAt30);
    }

    if (decelerating)
        slowDown (speed);
}

void ReelDrive::slowDown (TapeSpeed speed)
{
    if (slowingToLowerSpeed && reelVelocity <= velocityAt15)
        decelerating = slowingToLowerSpeed = false;
    else if (! slowingToLowerSpeed && reelVelocity <= stallVelocity)
        decelerating = running = false;

    reelVelocity -= speed == TapeSpeed::ips15 ? brakingAt15 : brakingAt30;
}

} // namespace q570
