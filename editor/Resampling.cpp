/*
 * Scales an image by averaging areas, one axis at a time. resample() builds a Taps table for each
 * axis, holding a first source pixel and a fixed number of weights for each new pixel. For each
 * new row, mixRows() blends source rows into a 16-bit buffer, which mixColumns() blends sideways
 * and rounds to bytes. Channels can be averaged independently because JUCE's ARGB colours are
 * premultiplied by alpha.
 */
#include "editor/Resampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace q570
{
namespace
{
constexpr size_t channels = 4;

// A byte times a weight fits 16 bits, so that the compiler can work on many at a time.
constexpr int weightBits = 8;
constexpr double fullWeight = 1 << weightBits;

/** Along one axis, how much each of a few neighbouring source pixels gives to each new pixel. */
struct Taps
{
    Taps (int sourceSize, juce::Range<double> target)
    {
        const auto step = sourceSize / target.getLength();

        // When enlarging, a window of one source pixel amounts to linear interpolation.
        const auto windowSize = std::max (step, 1.0);
        // A window that starts partway through a pixel can touch one more than its rounded-up
        // length: 2.5 pixels from 0.75 to 3.25 touch four.
        perPixel = std::min (static_cast<size_t> (std::ceil (windowSize)) + 1, static_cast<size_t> (sourceSize));

        for (auto pixel = static_cast<int> (std::floor (target.getStart())); pixel < target.getEnd(); ++pixel)
        {
            // Pixels at the target's edges count by the part covered: from 0.25 to 3.5, the four
            // weight totals are 192, 256, 256 and 128.
            const auto covered = target.getIntersectionWith ({ pixel + 0.0, pixel + 1.0 });
            const auto centre = (pixel + 0.5 - target.getStart()) * step;
            // The clamps keep the window inside the source and at least half a pixel long, so
            // add() never divides by zero.
            const juce::Range window { std::clamp (centre - windowSize / 2, 0.0, sourceSize - 0.5),
                                       std::clamp (centre + windowSize / 2, 0.5, sourceSize + 0.0) };

            add (window, covered.getLength(), static_cast<size_t> (sourceSize));
        }
    }

    size_t perPixel = 0;
    std::vector<size_t> first;
    std::vector<std::uint16_t> weights;

private:
    void add (juce::Range<double> window, double coverage, size_t sourceSize)
    {
        // Differences of a rounded running total add up exactly, which keeps an opaque picture opaque.
        const auto totalBefore = [&] (size_t source)
        {
            const auto share =
                (window.clipValue (static_cast<double> (source)) - window.getStart()) / window.getLength();
            return juce::roundToInt (share * coverage * fullWeight);
        };

        // Near the far end the first tap moves back so that all perPixel taps exist; those before
        // the window get weight 0.
        first.push_back (std::min (static_cast<size_t> (window.getStart()), sourceSize - perPixel));

        // With 10 pixels drawn over 4, the first window is 0 to 2.5; running totals of 0, 102,
        // 205, 256 and 256 give weights 102, 103, 51 and 0.
        for (auto source = first.back(); source < first.back() + perPixel; ++source)
            weights.push_back (static_cast<std::uint16_t> (totalBefore (source + 1) - totalBefore (source)));
    }
};

void mixRows (const juce::Image::BitmapData& source, const Taps& taps, size_t y, std::vector<std::uint16_t>& mixed)
{
    // The buffer is reused for each row. Weights for one pixel total at most 256, so sums stay
    // within 255 * 256 = 65280.
    std::fill (mixed.begin(), mixed.end(), std::uint16_t {});

    for (size_t tap = 0; tap < taps.perPixel; ++tap)
    {
        const auto* row = source.getLinePointer (static_cast<int> (taps.first[y] + tap));

        if (const auto weight = taps.weights[y * taps.perPixel + tap]; weight != 0)
            std::transform (mixed.begin(), mixed.end(), row, mixed.begin(),
                            [weight] (auto sum, auto byte)
                            { return static_cast<std::uint16_t> (sum + weight * byte); });
    }
}

void mixColumns (const std::vector<std::uint16_t>& row, const Taps& taps, juce::uint8* destination)
{
    constexpr auto shift = 2 * weightBits;
    // Both passes multiply by up to 256, hence the shift by 16. Adding half rounds to nearest, and
    // a full 255 still comes out as 255.
    constexpr auto half = 1u << (shift - 1);

    const auto perPixel = taps.perPixel;
    const auto* weight = taps.weights.data();

    for (const auto first : taps.first)
    {
        std::uint32_t sums[channels] { half, half, half, half };
        const auto* source = row.data() + first * channels;

        for (size_t tap = 0; tap < perPixel; ++tap, ++weight)
            for (auto& sum : sums)
                sum += std::uint32_t { *weight } * *source++;

        for (const auto sum : sums)
            *destination++ = static_cast<juce::uint8> (sum >> shift);
    }
}
} // namespace

juce::Image resample (const juce::Image& source, juce::Rectangle<float> target)
{
    if (source.isNull() || target.isEmpty())
        return {};

    jassert (source.isARGB());

    // At the same size and a whole-pixel position nothing needs scaling, and the returned Image
    // shares the source's pixels.
    if (target == source.getBounds().toFloat() + target.getPosition().roundToInt().toFloat())
        return source;

    const Taps columns (source.getWidth(), { target.getX(), target.getRight() });
    const Taps rows (source.getHeight(), { target.getY(), target.getBottom() });

    // Needs no clearing, as the loop below writes every pixel. Its first pixel corresponds to the
    // target's corner rounded down.
    juce::Image result (juce::Image::ARGB, static_cast<int> (columns.first.size()),
                        static_cast<int> (rows.first.size()), false, juce::SoftwareImageType());

    const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (result, juce::Image::BitmapData::writeOnly);
    std::vector<std::uint16_t> row (static_cast<size_t> (source.getWidth()) * channels);

    for (int y = 0; y < result.getHeight(); ++y)
    {
        mixRows (from, rows, static_cast<size_t> (y), row);
        mixColumns (row, columns, to.getLinePointer (y));
    }

    return result;
}

} // namespace q570
