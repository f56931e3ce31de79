/*
 * Puts its own versions of the heap, mutex and file-opening functions in front of the C library's,
 * so that each call is noted and then passed on. The note goes through report() into two variables
 * that isRealtimeSafe() resets, switches on around the work and turns into a test result. In a
 * sanitized build, hooks on the sanitizer's own heap take the place of these functions.
 */
#include "tests/support/realtime/RealtimeCheck.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cstdarg>

namespace
{
// Both variables are per thread, so whatever other threads do while the work runs is not held
// against it.
thread_local bool watching = false;
thread_local const char* firstOffence = nullptr;

// Keeps the first offence and ignores later ones. It runs inside malloc and pthread_mutex_lock, so
// it must not allocate or lock; that is why an offence is a string literal, kept as a bare
// pointer.
void report (const char* offence) noexcept
{
    if (watching && firstOffence == nullptr)
        firstOffence = offence;
}
} // namespace

#if Q570_SANITIZED

extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

[[maybe_unused]] static const auto hooksInstalled = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { report ("allocates"); }, [] (const volatile void*) { report ("frees"); });

#else

// These stand in front of the C library's functions, for every library in the process.
#pragma GCC visibility push(default)

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    void* malloc (size_t size) noexcept
    {
        report ("allocates");
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        report ("allocates");
        return __libc_calloc (count, size);
    }

    void* realloc (void* memory, size_t size) noexcept
    {
        report ("allocates");
        return __libc_realloc (memory, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        report ("allocates");
        return __libc_memalign (alignment, size);
    }

    void free (void* memory) noexcept
    {
        // Freeing a null pointer releases nothing, so it is no offence.
        if (memory != nullptr)
            report ("frees");

        __libc_free (memory);
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        // RTLD_NEXT finds the definition that follows this one in the search order. A plain call
        // by name would end up here again.
        static const auto next = reinterpret_cast<int (*) (pthread_mutex_t*)> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
        report ("takes a mutex");
        return next (mutex);
    }

    int open (const char* path, int flags, ...)
    {
        static const auto next = reinterpret_cast<int (*) (const char*, int, ...)> (dlsym (RTLD_NEXT, "open"));
        report ("opens a file");

        std::va_list arguments;
        va_start (arguments, flags);
        const auto mode = va_arg (arguments, unsigned int);
        va_end (arguments);

        return next (path, flags, mode);
    }
}

#pragma GCC visibility pop

#endif

namespace q570::test
{

testing::AssertionResult isRealtimeSafe (const std::function<void()>& work)
{
    // Drops what an earlier check on this thread may have left.
    firstOffence = nullptr;
    watching = true;
    work();
    watching = false;

    if (firstOffence == nullptr)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "it " << firstOffence;
}

} // namespace q570::test
