#pragma once

#include <span>

namespace q570
{

/** Derives a compressor's attack and release from the crest factor of its key: the spikier the key, the shorter both.

    A steady sine tends to 1 ms and 999 ms; a block of silence gives 0 for both.
*/
class CrestFactorDetector
{
public:
    void prepare (double sampleRate) noexcept;

    /** An empty block changes nothing. */
    void process (std::span<const double> samples) noexcept;

    /** The means over the last block, in seconds. */
    double getAverageAttack() const noexcept { return averageAttack; }
    double getAverageRelease() const noexcept { return averageRelease; }

private:
    double coefficient = 0.0, oneMinusCoefficient = 0.0;
    double peakSquare = 0.0, meanSquare = 0.0;
    double averageAttack = 0.0, averageRelease = 0.14;
};

} // namespace q570
