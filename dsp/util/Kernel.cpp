#include "dsp/util/Kernel.h"

#include <juce_core/juce_core.h>

namespace q570
{

namespace
{
bool detectWideInstructions() noexcept
{
#if Q570_WIDE_KERNELS
    // With Q570_BASELINE set a processor that has the wide instructions runs the baseline forms, so that they can be
    // tested and timed on it.
    if (juce::SystemStats::getEnvironmentVariable ("Q570_BASELINE", {}).isNotEmpty())
        return false;

    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma");
#else
    return false;
#endif
}

const bool wideInstructions = detectWideInstructions();
} // namespace

bool hasWideInstructions() noexcept
{
    return wideInstructions;
}

} // namespace q570
