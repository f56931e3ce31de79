#pragma once

#include "dsp/stk/DSPClient.h"
#include "dsp/stk/StkFrames.h"

namespace q570::stk
{

/** The base of the primitives that turn one channel into another and remember some of it. */
class Filter : public DSPClient
{
public:
    /** Scales the input. */
    void setGain (double newGain) noexcept { gain = newGain; }

    double getLastOutput() const noexcept { return lastOutput; }

    /** Forgets the signal and keeps the settings. */
    virtual void clear() noexcept
    {
        inputs.fill (0.0);
        outputs.fill (0.0);
        lastOutput = 0.0;
    }

    /** Filters one channel in place. */
    virtual void tick (StkFrames&, unsigned int channel) noexcept = 0;

protected:
    using DSPClient::DSPClient;

    double gain = 1.0;
    double lastOutput = 0.0;
    StkFrames inputs;
    StkFrames outputs;
};

} // namespace q570::stk
