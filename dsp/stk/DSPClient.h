#pragma once

#include "dsp/stk/DSPContext.h"

namespace q570::stk
{

/** The base of the primitives: something bound for life to one `DSPContext`. */
class DSPClient
{
public:
    virtual ~DSPClient() = default;

    DSPClient (const DSPClient&) = delete;
    DSPClient& operator= (const DSPClient&) = delete;

protected:
    explicit DSPClient (DSPContext& contextToUse) noexcept : context (contextToUse) {}

    DSPContext& context;
};

} // namespace q570::stk
