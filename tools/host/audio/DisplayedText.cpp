/*
 * Turns parameter values into the text they show, and judges whether a typed text means what is
 * shown. meansTheSame() first compares the words; if they differ, readQuantity() takes both texts
 * apart into value, precision and unit.
 */
#include "tools/host/audio/DisplayedText.h"

#include <cmath>
#include <optional>

namespace q570::host
{
namespace
{
constexpr int longestText = 128;

struct Quantity
{
    double value;
    double lastDigit; // what a step of the last written digit is worth
    juce::String unit;
};

// Expects lower case. "2.50 khz" gives the value 2500, a last digit worth 10 and the unit "hz". A
// text that does not start with a number gives nothing.
std::optional<Quantity> readQuantity (const juce::String& text)
{
    // A last digit worth 0 leaves no tolerance, so only exactly 1 or 0 matches a shown "ON" or
    // "OFF".
    if (text == "on" || text == "off")
        return Quantity { text == "on" ? 1.0 : 0.0, 0.0, {} };

    const auto number = text.initialSectionContainingOnly ("+-.0123456789");

    if (! number.containsAnyOf ("0123456789"))
        return {};

    const auto suffix = text.substring (number.length()).trim();
    const auto scale = suffix.startsWithChar ('k') ? 1000.0 : 1.0;
    const auto numDecimals = number.fromFirstOccurrenceOf (".", false, false).length();

    return Quantity { scale * number.getDoubleValue(), scale * std::pow (10.0, -numDecimals),
                      suffix.trimCharactersAtStart ("k") };
}
} // namespace

juce::String nameOf (const juce::AudioProcessorParameter& parameter)
{
    return parameter.getName (longestText);
}

juce::String textOf (const juce::AudioProcessorParameter& parameter, float value)
{
    return parameter.getText (value, longestText);
}

juce::String assignmentOf (const juce::AudioProcessorParameter& parameter)
{
    return nameOf (parameter) + "=" + textOf (parameter, parameter.getValue());
}

juce::String rangeOf (const juce::AudioProcessorParameter& parameter)
{
    return "from " + textOf (parameter, 0.0f).quoted() + " to " + textOf (parameter, 1.0f).quoted();
}

bool meansTheSame (const juce::String& typed, const juce::String& shown)
{
    if (typed.equalsIgnoreCase (shown))
        return true;

    // Slightly over a half, so that floating-point error does not reject a tie: 1.25 matches both
    // 1.2 and 1.3.
    constexpr double halfWithSlack = 0.501;
    const auto asked = readQuantity (typed.toLowerCase());
    const auto given = readQuantity (shown.toLowerCase());

    // The precision of the shown text sets the tolerance. For a shown "1.23 kHz" it is 5.01, so a
    // typed 1234 matches, being 4 away from 1230.
    return asked && given && (asked->unit.isEmpty() || asked->unit == given->unit)
           && std::abs (asked->value - given->value) <= halfWithSlack * given->lastDigit;
}

} // namespace q570::host
