#include "dsp/machine/GainReductionSaturator.h"

#include "dsp/util/FastMath.h"
#include "dsp/util/Kernel.h"
#include "dsp/util/Loops.h"

#include <algorithm>
#include <numbers>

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

/** The reduction in dB of a gain from 0 to 1, at most 100, as the library's logarithm gives it in single precision. */
float reductionDbOf (float gain) noexcept
{
    constexpr auto dbPerOctave = 20.0 * std::numbers::ln2 / std::numbers::ln10;
    const auto reductionDb = static_cast<float> (-dbPerOctave * preciseLog2 (std::max (gain, 1.0e-5f)));
    return gain > 1.0e-5f ? reductionDb : 100.0f;
}

} // namespace

void GainReductionSaturator::process (std::span<double> samples,
                                      std::span<const float> compressorGains,
                                      int channel) noexcept
{
    forEachChunk (samples.size(),
                  [&] (size_t start, size_t length)
                  {
                      const auto gains = compressorGains.subspan (start, length);
                      Chunk<float> reductionsDb, softLevels, foldLevels;

                      // The logarithms in a loop of their own, which vectorises, and the draws, which cannot, after.
                      runExactKernel (
                          [&]
                          {
                              for (size_t i = 0; i < length; ++i)
                                  reductionsDb[i] = reductionDbOf (gains[i] < 1.0f ? gains[i] : 1.0f);
                          });

                      // The stream is drawn from a copy, which the loop keeps in a register: its stores of levels
                      // could otherwise overwrite the stream, for all the compiler knows, and each draw would wait for
                      // the last one to pass through memory.
                      auto draws = random;
                      auto reduces = false;

                      for (size_t i = 0; i < length; ++i)
                      {
                          softLevels[i] = foldLevels[i] = 0.0f;

                          if (! (gains[i] < 1.0f))
                              continue;

                          reduces = true;
                          const auto jitter = (draws.nextFloat() * 2.0f - 1.0f) * jitterDepth;
                          softLevels[i] = softLaw.levelFor (reductionsDb[i], jitter);
                          foldLevels[i] = foldLaw.levelFor (reductionsDb[i], jitter);
                      }

                      random = draws;

                      if (! reduces)
                          return;

                      const auto chunk = samples.subspan (start, length);
                      saturators.soft.processAtLevels (chunk, { softLevels.data(), length }, channel);
                      saturators.fold.processAtLevels (chunk, { foldLevels.data(), length }, channel);
                  });
}

} // namespace q570
