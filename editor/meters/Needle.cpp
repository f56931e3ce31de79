#include "editor/meters/Needle.h"

#include "core/meters/MeterFloor.h"
#include "dsp/util/Levels.h"

#include <utility>

namespace q570
{
namespace
{
// The follower takes one sample a tick, so these times are nominal: the needle falls by about 0.9 dB a tick.
constexpr auto nominalRate = 44100.0, attackMs = 0.5, releaseMs = 0.7;

constexpr auto scaleExponent = 3.1;
} // namespace

Needle::Needle (int frameCount) : lastFrame (frameCount - 1)
{
    follower.prepare ({ nominalRate, 1, 1 });
    follower.setAttack (attackMs);
    follower.setRelease (releaseMs);
}

bool Needle::swingTowards (float levelDb)
{
    const auto shownDb = gainToDb (follower.processSample (dbToGain (levelDb)));
    const auto proportion = std::clamp (1.0 - shownDb / meterFloor, 0.0, 1.0);
    const auto newFrame = static_cast<int> (std::round (lastFrame * std::pow (proportion, scaleExponent)));

    return std::exchange (frame, newFrame) != newFrame;
}

} // namespace q570
