#pragma once

#include "dsp/stk/StkError.h"

#include <string_view>
#include <vector>

namespace q570::stk
{

class DSPClient;

/** The sample rate and the error reporting that a group of primitives shares. It must outlive them. */
class DSPContext
{
public:
    DSPContext() = default;
    DSPContext (const DSPContext&) = delete;
    DSPContext& operator= (const DSPContext&) = delete;

    double getSampleRate() const noexcept { return sampleRate; }

    /** Tells the registered clients, in the order in which they registered. A rate that is not positive is ignored. */
    void setSampleRate (double newRate);

    void addSampleRateAlert (DSPClient*);
    void removeSampleRateAlert (DSPClient*) noexcept;

    /** Prints a status or a warning and returns; prints an error and throws it as an `StkError`. */
    void handleError (std::string_view message, StkError::Type) const;

    /** When set, oscillators keep their phase increment across a change of rate, and so change their pitch. */
    bool ignoreRateChange = false;

    /** The saturators' DC filters are designed for the sample rate divided by this. */
    unsigned int rateDivisor = 1;

    bool showWarnings = true;
    bool printErrors = true;

private:
    double sampleRate = 44100.0;
    std::vector<DSPClient*> clients;
};

} // namespace q570::stk
