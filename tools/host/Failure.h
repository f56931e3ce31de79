#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace q570::host
{

/** Whatever stops the host, with the one line that tells the user why. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& reason) : std::runtime_error (reason.toStdString()) {}
};

} // namespace q570::host
