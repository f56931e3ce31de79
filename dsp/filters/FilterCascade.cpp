/*
 * Queues pointers to sections and runs them in groups, so that one pass over the block carries up
 * to five of them, in the order they were added.
 */
#include "dsp/filters/FilterCascade.h"

namespace q570
{

void FilterCascade::add (StereoBiquad& section) noexcept
{
    waiting[numWaiting++] = &section;

    if (numWaiting == waiting.size())
        flush();
}

juce::AudioBuffer<double>& FilterCascade::flush() noexcept
{
    const auto run = [this] (auto*... sections)
    {
        processFrames (block, block, *sections...);
        (sections->snapToZero(), ...);
    };

    const auto [a, b, c, d, e] = waiting;

    // The count returns to 0 here, so a second flush, such as the destructor's, runs no section
    // twice.
    switch (std::exchange (numWaiting, 0))
    {
        case 1: run (a); break;
        case 2: run (a, b); break;
        case 3: run (a, b, c); break;
        case 4: run (a, b, c, d); break;
        case 5: run (a, b, c, d, e); break;
        default: break;
    }

    return block;
}

} // namespace q570
