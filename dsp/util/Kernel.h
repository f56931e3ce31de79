#pragma once

namespace q570
{

// The inner loops run as code for processors with AVX2 and FMA where the processor has them, and as baseline code
// elsewhere or while Q570_BASELINE is set in the environment. The choice is made once, at start-up, so every run of
// one program on one machine takes the same path. The translation units stay baseline, so `Frame` keeps its two lanes:
// the wide forms make a product and a sum one fused step, and let loops of floats vectorise eight wide.

// GCC's extensions, which clang has too: vectors of any width, code for other instructions, and the processor's check.
// A build with Q570_PORTABLE defined takes the branches of compilers without them, so that those are tested here.
#if defined(__GNUC__) && ! defined(Q570_PORTABLE)
#define Q570_GNU_EXTENSIONS 1
#else
#define Q570_GNU_EXTENSIONS 0
#endif

#if defined(__x86_64__) && Q570_GNU_EXTENSIONS
#define Q570_WIDE_KERNELS 1
#else
#define Q570_WIDE_KERNELS 0
#endif

/** Whether this processor runs the wide forms. */
bool hasWideInstructions() noexcept;

namespace detail
{
// Each form inlines all that the kernel calls inline, so only that is compiled for the form's instructions.

template <typename Kernel, typename... Arguments>
[[gnu::flatten]] auto runBaseline (Kernel& kernel, Arguments&... arguments) noexcept
{
    return kernel (arguments...);
}

#if Q570_WIDE_KERNELS
template <typename Kernel, typename... Arguments>
[[gnu::target ("avx2,fma"), gnu::flatten]] auto runFused (Kernel& kernel, Arguments&... arguments) noexcept
{
    return kernel (arguments...);
}

template <typename Kernel, typename... Arguments>
[[gnu::target ("avx2"), gnu::flatten]] auto runWide (Kernel& kernel, Arguments&... arguments) noexcept
{
    return kernel (arguments...);
}
#endif
} // namespace detail

/** Runs a tight loop, `kernel (arguments...)`, in its fastest form, which makes a product and a sum one fused step.
    Those round less often than the baseline does, so the forms agree only to within a rounding: for a loop in double
    precision, or one in single precision whose result is no more than a level.
*/
template <typename Kernel, typename... Arguments>
auto runFusedKernel (Kernel&& kernel, Arguments&... arguments) noexcept
{
#if Q570_WIDE_KERNELS
    if (hasWideInstructions())
        return detail::runFused (kernel, arguments...);
#endif

    return detail::runBaseline (kernel, arguments...);
}

/** Runs a loop in its fastest form that gives the baseline's bits. For single precision, where a rounding of one
    form can tip a later level decision that the other does not.
*/
template <typename Kernel, typename... Arguments>
auto runExactKernel (Kernel&& kernel, Arguments&... arguments) noexcept
{
#if Q570_WIDE_KERNELS
    if (hasWideInstructions())
        return detail::runWide (kernel, arguments...);
#endif

    return detail::runBaseline (kernel, arguments...);
}

} // namespace q570
