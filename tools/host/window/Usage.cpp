/*
 * Takes running totals of elapsed time, processor time and resident memory, from Windows calls or
 * from POSIX clocks and /proc. A single reading counts from starting points that differ between
 * its fields, so two are subtracted to learn what a stretch of work cost. The calling thread is
 * taken to be the message thread, and the audio thread is known by its handle.
 */
#include "tools/host/window/Usage.h"

#include "tools/host/Failure.h"

#if JUCE_WINDOWS
#include <windows.h>

#include <psapi.h>
#else
#include <ctime>
#include <fstream>

#include <unistd.h>
#endif

#include <pthread.h>

namespace q570::host
{
namespace
{
#if JUCE_WINDOWS

// A FILETIME counts steps of 100 ns in two 32-bit halves. A high half of 1 and a low half of 0
// make 4294967296 ticks, about 429.5 seconds.
double toSeconds (FILETIME time)
{
    constexpr double secondsPerTick = 1.0e-7;
    return secondsPerTick
           * static_cast<double> (ULARGE_INTEGER { { time.dwLowDateTime, time.dwHighDateTime } }.QuadPart);
}

/** Of what the thread has spent in the system and in its own code. */
double readThreadSeconds (HANDLE thread)
{
    FILETIME creation {}, exit {}, system {}, user {};

    if (! GetThreadTimes (thread, &creation, &exit, &system, &user))
        throw Failure { "This system does not tell how much processor time a thread takes" };

    return toSeconds (system) + toSeconds (user);
}

double readProcessSeconds()
{
    FILETIME creation {}, exit {}, system {}, user {};

    if (! GetProcessTimes (GetCurrentProcess(), &creation, &exit, &system, &user))
        throw Failure { "This system does not tell how much processor time the host takes" };

    return toSeconds (system) + toSeconds (user);
}

double readSeconds()
{
    // 25000000 counts at 10000000 a second give 2.5 seconds.
    LARGE_INTEGER count {}, frequency {};
    QueryPerformanceCounter (&count);
    QueryPerformanceFrequency (&frequency);
    return static_cast<double> (count.QuadPart) / static_cast<double> (frequency.QuadPart);
}

double readResidentMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters {};

    if (! GetProcessMemoryInfo (GetCurrentProcess(), &counters, sizeof (counters)))
        throw Failure { "This system does not tell how much memory the host holds" };

    return static_cast<double> (counters.WorkingSetSize) / 1.0e6;
}

#else

double readClock (clockid_t clock)
{
    timespec time {};
    clock_gettime (clock, &time);
    return static_cast<double> (time.tv_sec) + 1.0e-9 * static_cast<double> (time.tv_nsec);
}

double readResidentMegabytes()
{
    double mappedPages = 0.0, residentPages = 0.0;
    // Both figures are in pages, and the first is read only to reach the second. 2500 resident
    // pages of 4096 bytes give 10.24 megabytes of a million bytes each.
    std::ifstream { "/proc/self/statm" } >> mappedPages >> residentPages;
    return residentPages * static_cast<double> (sysconf (_SC_PAGESIZE)) / 1.0e6;
}

#endif
} // namespace

Usage Usage::read (std::thread::native_handle_type audioThread)
{
#if JUCE_WINDOWS
    const auto message = readThreadSeconds (GetCurrentThread());
    const auto audio = readThreadSeconds (pthread_gethandle (audioThread));
    // The process total is read last, so that time spent between these calls falls to the other
    // threads rather than being missing from the total.
    const auto others = readProcessSeconds() - message - audio;
    return { readSeconds(), message, audio, others, readResidentMegabytes() };
#else
    clockid_t audioClock {};
    // The thread must not have been joined yet, as its handle has to be valid to yield a clock.
    pthread_getcpuclockid (audioThread, &audioClock);

    const auto message = readClock (CLOCK_THREAD_CPUTIME_ID);
    const auto audio = readClock (audioClock);
    // With 5.0 seconds for the process, 1.0 for this thread and 1.5 for audio, 2.5 remain for the
    // others.
    const auto others = readClock (CLOCK_PROCESS_CPUTIME_ID) - message - audio;
    return { readClock (CLOCK_MONOTONIC), message, audio, others, readResidentMegabytes() };
#endif
}

Usage Usage::operator- (const Usage& earlier) const noexcept
{
    // The memory field becomes a change, negative if the process now holds less.
    return { seconds - earlier.seconds, messageThreadSeconds - earlier.messageThreadSeconds,
             audioThreadSeconds - earlier.audioThreadSeconds, otherThreadsSeconds - earlier.otherThreadsSeconds,
             residentMegabytes - earlier.residentMegabytes };
}

} // namespace q570::host
