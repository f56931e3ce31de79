#include "dsp/machine/GainReductionSaturator.h"

#include <algorithm>

namespace q570
{
namespace
{

struct LevelLaw
{
    float percentPerDb;
    float mostPercent;

    float levelFor (float reductionDb, float jitter) const noexcept
    {
        const auto percent = std::min (percentPerDb * reductionDb, mostPercent);
        return (percent * jitter + percent) / 100.0f;
    }
};

constexpr LevelLaw softLaw { 0.75f, 30.0f };
constexpr LevelLaw foldLaw { 1.25f, 50.0f };

constexpr float jitterDepth = 0.01f;
constexpr float largestDraw = 0.99999988f;

} // namespace

void GainReductionSaturator::processSample (double& sample, int channel, float compressorGain) noexcept
{
    const auto reductionDb = -gainToDb (compressorGain);

    if (reductionDb <= 0.0f)
        return;

    const auto jitter = (std::min (random.nextFloat(), largestDraw) * 2.0f - 1.0f) * jitterDepth;

    saturators.soft.setLevel (softLaw.levelFor (reductionDb, jitter));
    saturators.fold.setLevel (foldLaw.levelFor (reductionDb, jitter));
    saturators.processInSeries ({ &sample, 1 }, channel);
}

} // namespace q570
