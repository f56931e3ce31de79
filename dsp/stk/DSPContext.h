#pragma once

#include "dsp/stk/StkError.h"

#include <string_view>

namespace q570::stk
{

/** The sample rate and the error reporting that a group of primitives shares. It must outlive them. */
class DSPContext
{
public:
    DSPContext() = default;
    DSPContext (const DSPContext&) = delete;
    DSPContext& operator= (const DSPContext&) = delete;

    double getSampleRate() const noexcept { return sampleRate; }

    /** A rate that is not positive is ignored. */
    void setSampleRate (double newRate) noexcept
    {
        if (newRate > 0.0)
            sampleRate = newRate;
    }

    /** Prints a status or a warning and returns; prints an error and throws it as an `StkError`. */
    void handleError (std::string_view message, StkError::Type) const;

    /** The saturators' DC filters are designed for the sample rate divided by this. */
    unsigned int rateDivisor = 1;

    bool showWarnings = true;
    bool printErrors = true;

private:
    double sampleRate = 44100.0;
};

} // namespace q570::stk
