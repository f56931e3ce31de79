#pragma once

#include <juce_core/juce_core.h>

namespace q570
{

/** The folder that holds the product's presets and user guides. It need not exist. */
juce::File getProductFolder();

} // namespace q570
