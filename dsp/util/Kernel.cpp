#include "dsp/util/Kernel.h"

namespace q570
{

namespace
{
bool detectWideInstructions() noexcept
{
#if Q570_WIDE_KERNELS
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
