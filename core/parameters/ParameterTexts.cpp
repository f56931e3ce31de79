/*
 * Turns parameter values into display text and typed text back into values. Each constant at the
 * end pairs one formatter with one parser as plain function pointers. Switches take both from
 * templates over an array of position names, while continuous parameters format a number and parse
 * it with floatFromText, directly or through the frequency parser. Nothing here clamps a result to
 * a parameter's range.
 */
#include "core/parameters/ParameterTexts.h"

#include <array>
#include <cmath>

namespace q570
{
namespace
{
// The names of a switch's positions, from 0 up.
constexpr std::array noNames { "", "" };
constexpr std::array offOn { "OFF", "ON" };
constexpr std::array onThru { "ON", "THRU" };
constexpr std::array tapeFormulas { "900", "456" };
constexpr std::array tapeSpeeds { "15", "30" };
constexpr std::array fastSlow { "Fast", "Slow" };
constexpr std::array delaySpeeds { "7.5 Ips", "15 Ips", "30 Ips" };

constexpr float hertzPerKilohertz = 1000.0f;

// Parsing stops at the first character that cannot belong to the number, so "12%" gives 12 and
// "OFF" gives 0.
float floatFromText (const juce::String& text)
{
    // Where a comma separates the decimals, that is what people type.
    const auto number = text.replaceCharacter (',', '.').getFloatValue();

    // JUCE reads "nan" as such, and no range can clamp that.
    return std::isnan (number) ? 0.0f : number;
}

template <const auto& names>
juce::String positionToText (float value)
{
    for (std::size_t position = 0; position < names.size(); ++position)
        if (value == static_cast<float> (position))
            return names[position];

    // A value that equals no position exactly, such as 0.5, gets the last name.
    return names.back();
}

template <const auto& names>
float positionFromText (const juce::String& text)
{
    // Names are tried before numbers: for tapeSpeeds, "30" gives position 1, not 30.
    for (std::size_t position = 0; position < names.size(); ++position)
        if (text.trim().equalsIgnoreCase (names[position]))
            return static_cast<float> (position);

    return floatFromText (text);
}

// The array is a template argument, so each set of names gets its own two functions and needs no
// captured state.
template <const auto& names>
constexpr ParameterText namedPositions { positionToText<names>, positionFromText<names> };

template <int decimals>
juce::String numberToText (float value)
{
    return juce::String (value, decimals);
}

juce::String gainToText (float decibels)
{
    // Whole thousandths, so that a step that falls a hair below zero does not show as "-0.00".
    const auto thousandths = std::trunc (decibels * 1000.0f);
    // For example, -0.0004 becomes -0.4, truncates to negative zero, compares equal to 0 and shows
    // as "0.00".
    return numberToText<2> (thousandths == 0.0f ? 0.0f : thousandths / 1000.0f);
}

juce::String hissToText (float percent)
{
    // The test precedes rounding, so 0.7 shows as OFF.
    return percent < 1.0f ? juce::String ("OFF") : numberToText<0> (percent) + "%";
}

juce::String frequencyToText (float hertz)
{
    return hertz < hertzPerKilohertz ? numberToText<1> (hertz) + " Hz"
                                     : numberToText<1> (hertz / hertzPerKilohertz) + " kHz";
}

float frequencyFromText (const juce::String& text)
{
    // The suffix sets the scale: "1.5k" and "1.5 kHz" both give 1500, while "800 Hz" stays 800.
    const auto inKilohertz = text.endsWithIgnoreCase ("k") || text.trimEnd().endsWithIgnoreCase ("kHz");
    return floatFromText (text) * (inKilohertz ? hertzPerKilohertz : 1.0f);
}
} // namespace

const ParameterText emptyText = namedPositions<noNames>;
const ParameterText onOffText = namedPositions<offOn>;
const ParameterText onThruText = namedPositions<onThru>;
const ParameterText tapeFormulaText = namedPositions<tapeFormulas>;
const ParameterText tapeSpeedText = namedPositions<tapeSpeeds>;
const ParameterText slowFastText = namedPositions<fastSlow>;
const ParameterText delaySpeedText = namedPositions<delaySpeeds>;

const ParameterText integerText { numberToText<0>, floatFromText };
const ParameterText oneDecimalText { numberToText<1>, floatFromText };
const ParameterText twoDecimalText { numberToText<2>, floatFromText };
const ParameterText gainText { gainToText, floatFromText };
const ParameterText hissText { hissToText, floatFromText };
const ParameterText frequencyText { frequencyToText, frequencyFromText };

} // namespace q570
