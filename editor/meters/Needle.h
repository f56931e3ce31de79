#pragma once

#include "dsp/dynamics/EnvelopeFollower.h"

namespace q570
{

/** The inertia of a meter's needle and the law of its scale, which runs from -60 dB at frame 0 to 0 dB at the last. */
class Needle
{
public:
    explicit Needle (int frameCount);

    /** Swings one tick towards a level, and says whether that is another frame. */
    bool swingTowards (float levelDb);

    int getFrame() const noexcept { return frame; }

private:
    EnvelopeFollower follower;
    int lastFrame, frame = 0;
};

} // namespace q570
