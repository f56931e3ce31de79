/*
 * Maps host parameters to engine setters in a constant table, which ParameterRouter walks from top
 * to bottom for the marked parameters. A row holds the parameter, a captureless lambda that passes
 * the value on and, where needed, a neutral value and a dependent update. The neutral value is
 * also what makes a control one that can be held inactive, so adding or removing one changes what
 * setControlActive() accepts. Parameters with no row, such as the three tape switches, can be
 * marked but send nothing from here; the tape switches reach the engine through
 * Request::applyTapeSelection.
 */
#include "core/parameters/ParameterRoutes.h"

#include "dsp/Engine.h"

namespace q570
{

namespace
{
// Asks for Engine::resendScaledSlots() after the setters have run. A new row whose setter changes
// what those slots are scaled by needs this too, or they keep their old values until another such
// row is applied.
constexpr auto scaledSlots = ParameterRoute::Dependent::scaledSlots;
// Asks for Engine::updateHeadBump() in the same way. Both low bias rows carry it, so the switch
// and the amount each bring the update about.
constexpr auto headBump = ParameterRoute::Dependent::headBump;

/** A switch's value as a bool, or as one of two enumerators. */
template <typename Choice = bool>
constexpr Choice as (float value) noexcept
{
    // 0 gives false or the enumerator numbered 0, and other values give true or the one numbered
    // 1. An enum used here therefore has to number its two choices 0 and 1, and swapping them
    // would reverse the switch.
    return static_cast<Choice> (value != 0.0f);
}

using Position = ToneShelves::Position;
using Mode = ModulationStage::Mode;

// clang-format off
constexpr ParameterRoute routes[] {
    { Param::input,          [] (Engine& e, float x) { e.setInputGain (x); } },
    { Param::output,         [] (Engine& e, float x) { e.setOutputGain (x); } },
    { Param::polarity,       [] (Engine& e, float x) { e.setPolarityFlipped (as (x)); } },

    { Param::shelfPosition,  [] (Engine& e, float x) { e.getShelves().setPosition (as<Position> (x)); } },
    { Param::lowShelfOn,     [] (Engine& e, float x) { e.getShelves().setLowShelfOn (as (x)); } },
    { Param::lowShelfGain,   [] (Engine& e, float x) { e.getShelves().setLowShelfAmount (x); },         0.0f },
    { Param::highShelfOn,    [] (Engine& e, float x) { e.getShelves().setHighShelfOn (as (x)); } },
    { Param::highShelfGain,  [] (Engine& e, float x) { e.getShelves().setHighShelfAmount (x); },        0.0f },

    { Param::biasLoOn,       [] (Engine& e, float x) { e.getLowBias().setOn (as (x)); },                {},   headBump },
    { Param::biasLo,         [] (Engine& e, float x) { e.getLowBias().setBias (x); },                   0.0f, headBump },
    { Param::biasHiOn,       [] (Engine& e, float x) { e.getHighBias().setOn (as (x)); },               {},   scaledSlots },
    { Param::biasHi,         [] (Engine& e, float x) { e.getHighBias().setBias (x); },                  0.0f, scaledSlots },

    { Param::loFiOn,         [] (Engine& e, float x) { e.getLoFi().setOn (as (x)); },                   {},   scaledSlots },
    { Param::loFiRange,      [] (Engine& e, float x) { e.getLoFi().setRange (x); },                     0.0f },

    { Param::modulationOn,   [] (Engine& e, float x) { e.getModulation().setOn (as (x)); } },
    { Param::modulationMode, [] (Engine& e, float x) { e.getModulation().setMode (as<Mode> (x)); } },
    { Param::flange,         [] (Engine& e, float x) { e.getModulation().setFlange (as (x)); } },
    { Param::wow,            [] (Engine& e, float x) { e.getModulation().setWow (x); },                 0.0f, scaledSlots },
    { Param::flutter,        [] (Engine& e, float x) { e.getModulation().setFlutter (x); },             0.0f, scaledSlots },

    { Param::dlyOn,          [] (Engine& e, float x) { e.getDelay().setOn (as (x)); } },
    { Param::dlySpeed,       [] (Engine& e, float x) { e.getDelay().setSpeed (static_cast<int> (x)); } },
    { Param::dlyFeedback,    [] (Engine& e, float x) { e.getDelay().setFeedback (x); },                 0.0f },
    { Param::dlyOffset,      [] (Engine& e, float x) { e.getDelay().setOffset (x); },                   0.0f },
    { Param::dlyBlend,       [] (Engine& e, float x) { e.getDelay().setBlend (x); },                    50.0f },
    { Param::dlyLowPass,     [] (Engine& e, float x) { e.getDelay().setLowPassCutoff (x); },            21000.0f },
    { Param::dlyHighPass,    [] (Engine& e, float x) { e.getDelay().setHighPassCutoff (x); },           1.0f },

    { Param::stageFocus,     [] (Engine& e, float x) { e.getWidth().setStageFocus (static_cast<int> (x)); }, {}, scaledSlots },
    { Param::centre,         [] (Engine& e, float x) { e.getWidth().setCentred (as (x)); },             {},   scaledSlots },

    { Param::hiss,           [] (Engine& e, float x) { e.getHiss().setLevel (x); },                     0.0f },
};
// clang-format on
} // namespace

std::span<const ParameterRoute> getParameterRoutes() noexcept
{
    // The table is a constant with static storage, so the span stays valid for the life of the
    // program and can be read from several threads without a lock.
    return routes;
}

} // namespace q570
