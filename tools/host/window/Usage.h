#pragma once

#include <thread>

namespace q570::host
{

/** A reading of the clock, of the processor time spent so far and of the memory held. */
struct Usage
{
    /** To be called on the message thread. */
    static Usage read (std::thread::native_handle_type audioThread);

    Usage operator- (const Usage& earlier) const noexcept;

    double seconds;
    double messageThreadSeconds, audioThreadSeconds, otherThreadsSeconds;
    double residentMegabytes;
};

} // namespace q570::host
