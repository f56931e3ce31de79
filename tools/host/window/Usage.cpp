#include "tools/host/window/Usage.h"

#include <ctime>
#include <fstream>

#include <pthread.h>
#include <unistd.h>

namespace q570::host
{
namespace
{
double readClock (clockid_t clock)
{
    timespec time {};
    clock_gettime (clock, &time);
    return static_cast<double> (time.tv_sec) + 1.0e-9 * static_cast<double> (time.tv_nsec);
}

double readResidentMegabytes()
{
    double mappedPages = 0.0, residentPages = 0.0;
    std::ifstream { "/proc/self/statm" } >> mappedPages >> residentPages;
    return residentPages * static_cast<double> (sysconf (_SC_PAGESIZE)) / 1.0e6;
}
} // namespace

Usage Usage::read (std::thread::native_handle_type audioThread)
{
    clockid_t audioClock {};
    pthread_getcpuclockid (audioThread, &audioClock);

    const auto message = readClock (CLOCK_THREAD_CPUTIME_ID);
    const auto audio = readClock (audioClock);
    const auto others = readClock (CLOCK_PROCESS_CPUTIME_ID) - message - audio;
    return { readClock (CLOCK_MONOTONIC), message, audio, others, readResidentMegabytes() };
}

Usage Usage::operator- (const Usage& earlier) const noexcept
{
    return { seconds - earlier.seconds, messageThreadSeconds - earlier.messageThreadSeconds,
             audioThreadSeconds - earlier.audioThreadSeconds, otherThreadsSeconds - earlier.otherThreadsSeconds,
             residentMegabytes - earlier.residentMegabytes };
}

} // namespace q570::host
