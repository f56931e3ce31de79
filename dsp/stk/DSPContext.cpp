#include "dsp/stk/DSPContext.h"

#include "dsp/stk/DSPClient.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace q570::stk
{

void DSPContext::setSampleRate (double newRate)
{
    if (! (newRate > 0.0) || newRate == sampleRate)
        return;

    const auto oldRate = std::exchange (sampleRate, newRate);

    for (auto* client : clients)
        client->sampleRateChanged (newRate, oldRate);
}

void DSPContext::addSampleRateAlert (DSPClient* client)
{
    if (std::find (clients.begin(), clients.end(), client) == clients.end())
        clients.push_back (client);
}

void DSPContext::removeSampleRateAlert (DSPClient* client) noexcept
{
    std::erase (clients, client);
}

void DSPContext::handleError (std::string_view message, StkError::Type type) const
{
    if (type == StkError::Type::debugPrint)
        return;

    const auto isError = type > StkError::Type::debugPrint;

    if (isError ? printErrors : showWarnings)
        std::cerr << message << '\n';

    if (isError)
        throw StkError { std::string { message }, type };
}

} // namespace q570::stk
