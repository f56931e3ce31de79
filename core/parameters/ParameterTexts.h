#pragma once

#include <juce_core/juce_core.h>

namespace q570
{

/** How a parameter shows its value, and reads what the user types. Whatever is shown reads back, in any case. */
struct ParameterText
{
    juce::String (*toText) (float value);
    float (*fromText) (const juce::String& text);
};

// Switches. Any text but their own two turns them on if it is a number other than 0.
extern const ParameterText emptyText, onOffText, onThruText, tapeFormulaText, tapeSpeedText, slowFastText;

// Continuous parameters.
extern const ParameterText integerText, oneDecimalText, twoDecimalText, gainText, hissText, frequencyText,
    delaySpeedText;

} // namespace q570
