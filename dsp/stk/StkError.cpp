/*
 * Pairs a message with its type, and prints it only when printMessage is called.
 */
#include "dsp/stk/StkError.h"

#include <iostream>
#include <utility>

namespace q570::stk
{

StkError::StkError (std::string messageToUse, Type typeToUse) : message (std::move (messageToUse)), type (typeToUse) {}

void StkError::printMessage() const
{
    std::cerr << message << "\n\n";
}

} // namespace q570::stk
