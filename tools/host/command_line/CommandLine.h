#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace q570::host
{

/** The whole program. Returns its exit code; a failure is one line on `errors`. */
int runCommandLine (const juce::StringArray& arguments, std::ostream& output, std::ostream& errors);

} // namespace q570::host
