#pragma once

namespace q570
{

/** The responses of a MultiModeFilter. The first-order ones ignore Q; only the peaks and shelves have a gain. */
enum class FilterType
{
    firstOrderLowPass = 0,
    lowPass = 1,
    firstOrderHighPass = 2,
    highPass = 3,
    peak = 4,
    bandPass = 5,
    bandPair = 6, /**< A peak that keeps its analogue shape up to half the sample rate. */
    lowShelf = 7,
    highShelf = 8
};

} // namespace q570
