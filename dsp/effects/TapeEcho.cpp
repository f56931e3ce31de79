/*
 * Translates wow and flutter percentages into the depth and rate of the delay core it inherits
 * from. Each setter stores its percentage and recomputes both values, so a change of range also
 * applies to percentages set earlier.
 */
#include "dsp/effects/TapeEcho.h"

namespace q570
{

namespace
{

constexpr float slowestHz = 1.88f;
constexpr float fastestHz = 5.0f;
constexpr float fastestWideHz = 20.0f;

constexpr float shallowest = 0.0394f;
constexpr double deepest = 0.1;
constexpr float deepestWide = 1.0f;

template <typename Value>
double atPercent (float percent, float minimum, Value maximum) noexcept
{
    // In the normal range, 50 % flutter gives 1.88 + 3.12 * 0.5 = 3.44 Hz.
    return minimum + (maximum - minimum) * percent / 100.0f;
}

} // namespace

void TapeEcho::prepare (const juce::dsp::ProcessSpec& spec)
{
    TapeEchoCore::prepare (spec);
    // These calls follow the core's own reset, so any change they make to rate or depth is ramped.
    setCentreDelay (centreDelayMs);
    setMix (1.0);
    applyWowFlutter();
}

void TapeEcho::setWow (float percent) noexcept
{
    wowPercent = percent;
    applyWowFlutter();
}

void TapeEcho::setFlutter (float percent) noexcept
{
    flutterPercent = percent;
    applyWowFlutter();
}

void TapeEcho::enableWideRange() noexcept
{
    wideRange = true;
    applyWowFlutter();
}

void TapeEcho::applyWowFlutter() noexcept
{
    setRate (atPercent (flutterPercent, slowestHz, wideRange ? fastestWideHz : fastestHz));
    setDepth (wideRange ? atPercent (wowPercent, shallowest, deepestWide)
                        : atPercent (wowPercent, shallowest, deepest));
}

} // namespace q570
