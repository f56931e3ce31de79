/*
 * Builds the host parameters from one table, which gives each Param a display name, a default and
 * its texts, and each knob a range. Three small factories turn the rows into JUCE parameters:
 * toggle() for switches, knob() for continuous values and detent() for knobs with a few positions.
 * The rows must stand in the order of Param, because a parameter's place in the table becomes its
 * host index.
 */
#include "core/parameters/ParameterLayout.h"

#include "core/ProcessWideFlags.h"
#include "core/parameters/ParameterTexts.h"

namespace q570
{
namespace
{
using Parameter = std::unique_ptr<juce::RangedAudioParameter>;

juce::ParameterID idOf (Param param)
{
    // JUCE's Audio Unit wrapper orders parameters by this hint first, so a parameter added after a
    // release needs a higher number than those already out.
    constexpr int versionHint = 1;
    return { keyOf (param), versionHint };
}

Parameter toggle (Param param, const char* name, bool defaultState, ParameterText text)
{
    // The texts work on floats, so a bool goes through them as 1 or 0, and typed text that parses
    // to a nonzero number switches on. The lambdas hold their own copies of `text`, as they
    // outlive this call.
    const auto attributes =
        juce::AudioParameterBoolAttributes()
            .withStringFromValueFunction ([text] (bool isOn, int) { return text.toText (isOn ? 1.0f : 0.0f); })
            .withValueFromStringFunction ([text] (const juce::String& typed) { return text.fromText (typed) != 0.0f; });

    return std::make_unique<juce::AudioParameterBool> (idOf (param), name, defaultState, attributes);
}

/** A knob that clicks into a few positions, a step of its range apart, which hosts offer as those positions rather
    than as a slider. It stays a float parameter, so that its range and its values are stored as the other knobs' are.
*/
class DetentKnob final : public juce::AudioParameterFloat
{
public:
    using AudioParameterFloat::AudioParameterFloat;

    bool isDiscrete() const override { return true; }

    // Counts the positions, not the gaps between them: a range of 0 to 2 in steps of 1 gives 2 / 1
    // + 1 = 3. The range needs an interval above 0.
    int getNumSteps() const override { return static_cast<int> ((range.end - range.start) / range.interval) + 1; }
};

template <typename Knob = juce::AudioParameterFloat>
Parameter knob (
    Param param, const char* name, const juce::NormalisableRange<float>& range, float defaultValue, ParameterText text)
{
    // The int that JUCE passes is the longest text the host wants. It is ignored here, so a text
    // can come out longer than that.
    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withStringFromValueFunction ([text] (float value, int) { return text.toText (value); })
                                .withValueFromStringFunction (text.fromText);

    // `Knob` has to take the constructor arguments of AudioParameterFloat, which DetentKnob does
    // by inheriting its constructors.
    return std::make_unique<Knob> (idOf (param), name, range, defaultValue, attributes);
}

Parameter detent (
    Param param, const char* name, const juce::NormalisableRange<float>& range, float defaultValue, ParameterText text)
{
    return knob<DetentKnob> (param, name, range, defaultValue, text);
}
} // namespace

// A row too few would still compile and leave a null pointer at the end of the array, while a row
// too many would not compile.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    constexpr bool on = true, off = false, symmetricSkew = true;

    // Start, end, step and skew.
    using Range = juce::NormalisableRange<float>;
    const Range threePositions { 0.0f, 2.0f, 1.0f };
    const Range percent { 0.0f, 100.0f, 0.1f };
    const Range offset { 0.0f, 10.0f, 0.01f };
    // The low pass starts at the top of its range and the high pass at the bottom of its own, so
    // both are as far open as they go by default.
    const Range lowPassHz { 500.0f, 21000.0f, 0.1f };
    const Range highPassHz { 1.0f, 2000.0f, 0.1f };
    // The symmetric skew keeps 0 dB at the middle of the travel, and an exponent below 1 spreads
    // out the values around it: +9 dB, halfway up the positive side, sits at about 0.79 of the
    // travel instead of 0.75.
    const Range levelDb { -18.0f, 18.0f, 0.01f, 0.8f, symmetricSkew };
    // Here the skew is not symmetric and squares the proportion: 50 percent sits at a quarter of
    // the travel, so the upper half of the values gets the other three quarters. The step allows
    // whole percents only.
    const Range hissPercent { 0.0f, 100.0f, 1.0f, 2.0f };
    const Range shelfGain { -10.0f, 10.0f, 0.01f };
    // Spans the same values as shelfGain but in steps ten times as coarse, to match a text with
    // one decimal.
    const Range plusMinusTen { -10.0f, 10.0f, 0.1f };

    // clang-format off
    std::array<Parameter, numParameters> parameters {
        toggle (Param::infoDump,       "InfoDump",                      off,         emptyText),
        toggle (Param::bypass,         "Bypass",                        off,         onOffText),
        toggle (Param::polarity,       "Polarity Flip",                 off,         onOffText),
        detent (Param::stageFocus,     "Stage Focus",   threePositions, 2.0f,        integerText),
        toggle (Param::centre,         "Center SW",                     off,         onOffText),
        toggle (Param::dlyOn,          "DLY SW",                        off,         onOffText),
        detent (Param::dlySpeed,       "DLY Ips",       threePositions, 0.0f,        delaySpeedText),
        knob   (Param::dlyFeedback,    "DLY FB",        percent,        0.0f,        oneDecimalText),
        knob   (Param::dlyOffset,      "DLY Offset",    offset,         0.0f,        twoDecimalText),
        knob   (Param::dlyBlend,       "DLY Blend",     percent,        50.0f,       oneDecimalText),
        knob   (Param::dlyLowPass,     "DLY LP",        lowPassHz,      21000.0f,    frequencyText),
        knob   (Param::dlyHighPass,    "DLY HP",        highPassHz,     1.0f,        frequencyText),
        knob   (Param::input,          "Input",         levelDb,        0.0f,        gainText),
        knob   (Param::output,         "Output",        levelDb,        0.0f,        gainText),
        knob   (Param::hiss,           "Hiss",          hissPercent,    0.0f,        hissText),
        toggle (Param::hissDim,        "Hiss Dim",                      hissDimFlag, onOffText),
        toggle (Param::shelfPosition,  "SHLF Pos SW",                   off,         onOffText),
        toggle (Param::lowShelfOn,     "LS SW",                         on,          onOffText),
        knob   (Param::lowShelfGain,   "LS Gain",       shelfGain,      0.0f,        gainText),
        toggle (Param::highShelfOn,    "HS SW",                         on,          onOffText),
        knob   (Param::highShelfGain,  "HS Gain",       shelfGain,      0.0f,        gainText),
        toggle (Param::tapeSpeed,      "IPS SW",                        off,         tapeSpeedText),
        toggle (Param::tapeFormula,    "Formula SW",                    off,         tapeFormulaText),
        toggle (Param::tapeMode,       "Tape SW",                       off,         onThruText),
        toggle (Param::loFiOn,         "Lo-fi SW",                      off,         onOffText),
        knob   (Param::loFiRange,      "Lo-fi Range",   plusMinusTen,   0.0f,        oneDecimalText),
        toggle (Param::biasLoOn,       "Bias LO SW",                    on,          onOffText),
        knob   (Param::biasLo,         "Bias LO Range", plusMinusTen,   0.0f,        oneDecimalText),
        toggle (Param::biasHiOn,       "Bias HI SW",                    on,          onOffText),
        knob   (Param::biasHi,         "Bias HI Range", plusMinusTen,   0.0f,        oneDecimalText),
        toggle (Param::modulationOn,   "Modulation SW",                 on,          onOffText),
        toggle (Param::modulationMode, "Mod. Mode",                     on,          slowFastText),
        knob   (Param::wow,            "Wow",           percent,        10.0f,       oneDecimalText),
        knob   (Param::flutter,        "Flutter",       percent,        10.0f,       oneDecimalText),
        toggle (Param::flange,         "Flange SW",                     off,         onOffText)
    };
    // clang-format on

    return { parameters.begin(), parameters.end() };
}

} // namespace q570
