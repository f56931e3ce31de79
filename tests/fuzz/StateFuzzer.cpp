#include "tests/support/storage/HostileChunk.h"

#include <juce_events/juce_events.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Not static: JUCE would then be shut down after its own statics had gone.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;

    if (const auto result = q570::test::survivesChunk ({ data, size }); ! result)
    {
        std::cerr << result.message() << '\n';
        std::abort();
    }

    return 0;
}
