/*
 * Sorts messages by where their type stands against `debugPrint`: lower ones may print, higher
 * ones throw.
 */
#include "dsp/stk/DSPContext.h"

#include <iostream>

namespace q570::stk
{

void DSPContext::handleError (std::string_view message, StkError::Type type) const
{
    if (type == StkError::Type::debugPrint)
        return;

    const auto isError = type > StkError::Type::debugPrint;

    if (isError ? printErrors : showWarnings)
        std::cerr << message << '\n';

    // Thrown even with `printErrors` off.
    if (isError)
        throw StkError { std::string { message }, type };
}

} // namespace q570::stk
