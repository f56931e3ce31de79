#pragma once

#include "dsp/stk/DSPClient.h"
#include "dsp/stk/StkFrames.h"

namespace q570::stk
{

/** The base of the primitives that make a signal of their own. */
class Generator : public DSPClient
{
public:
    double getLastOutput() const noexcept { return lastOutput; }

    /** Fills one channel. */
    virtual void tick (StkFrames&, unsigned int channel) noexcept = 0;

protected:
    using DSPClient::DSPClient;

    double lastOutput = 0.0;
};

} // namespace q570::stk
