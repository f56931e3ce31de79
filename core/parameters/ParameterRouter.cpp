/*
 * Keeps the latest value of each host parameter in an atomic, with one bit to mark it as changed.
 * applyChanges() takes all the marks at once, sends the marked values through the route table, and
 * then serves the requests, which are bits of the same kind. Changes that come faster than blocks
 * merge, and the engine gets the newest value only.
 */
#include "core/parameters/ParameterRouter.h"

#include "core/parameters/ParameterRoutes.h"
#include "dsp/Engine.h"

namespace q570
{

namespace
{
template <typename Enum>
constexpr std::uint64_t bitOf (Enum value) noexcept
{
    // The 1 has to be 64 bits wide: Param::flange is 34, and shifting a 32-bit int that far is
    // undefined.
    return std::uint64_t { 1 } << static_cast<int> (value);
}

constexpr size_t indexOf (Param param) noexcept
{
    return static_cast<size_t> (param);
}

std::optional<Param> findControl (const juce::String& id) noexcept
{
    // A route with a neutral value marks a control that can be held inactive. The match ignores
    // case, unlike the one in store().
    for (const auto& route : getParameterRoutes())
        if (route.neutralValue && id.equalsIgnoreCase (keyOf (route.param)))
            return route.param;

    return {};
}
} // namespace

ParameterRouter::ParameterRouter (const juce::AudioProcessorValueTreeState& parameters)
{
    for (size_t index = 0; index < numParameters; ++index)
    {
        // Each key in the list must be registered with the tree already, as an unknown one gives a
        // null pointer here.
        values[index] = parameters.getRawParameterValue (parameterIdList[index])->load();
        controlActiveFlags[index] = true;
    }
}

std::optional<Param> ParameterRouter::store (const juce::String& id, float value) noexcept
{
    // An infinity or NaN is dropped and the last good value stays.
    if (! std::isfinite (value))
        return {};

    for (size_t index = 0; index < numParameters; ++index)
    {
        if (id == parameterIdList[index])
        {
            const auto param = static_cast<Param> (index);
            // The value goes in before its mark. In the other order the audio thread could take
            // the mark, read the old value and leave the new one unsent.
            values[index] = value;
            changedParameters |= bitOf (param);
            return param;
        }
    }

    if (id == keys::bandSelect)
        bandSelect = value;

    if (id == keys::mix)
    {
        mixPercent = value;
        request (Request::applyMix);
    }

    return {};
}

float ParameterRouter::getValue (Param param) const noexcept
{
    return values[indexOf (param)].load (std::memory_order_relaxed);
}

TapeSelection ParameterRouter::getTapeSelection() const noexcept
{
    return { isOn (Param::tapeMode) ? TapeMode::thru : TapeMode::tape,
             isOn (Param::tapeFormula) ? TapeFormula::formula456 : TapeFormula::formula900,
             isOn (Param::tapeSpeed) ? TapeSpeed::ips30 : TapeSpeed::ips15 };
}

void ParameterRouter::setControlActive (const juce::String& id, bool active) noexcept
{
    if (const auto param = findControl (id))
    {
        // The stored value is untouched, so marking the parameter is enough to send the neutral
        // value now and the knob's own value once it is active again.
        controlActiveFlags[indexOf (*param)] = active;
        changedParameters |= bitOf (*param);
    }
}

bool ParameterRouter::isControlActive (const juce::String& id) const noexcept
{
    const auto param = findControl (id);
    // An id that cannot be held inactive counts as active.
    return ! param || controlActiveFlags[indexOf (*param)];
}

void ParameterRouter::request (Request newRequest) noexcept
{
    requests |= bitOf (newRequest);
}

void ParameterRouter::markAll() noexcept
{
    changedParameters = ~std::uint64_t { 0 };
}

void ParameterRouter::applyChanges (Engine& engine) noexcept
{
    // The plain read spares the audio thread an atomic write when nothing has changed. A mark set
    // after the exchange waits for the next call.
    if (changedParameters != 0)
        applyParameters (changedParameters.exchange (0), engine);

    if (requests != 0)
        applyRequests (requests.exchange (0), engine);
}

void ParameterRouter::applyParameters (std::uint64_t changed, Engine& engine) const noexcept
{
    using Dependent = ParameterRoute::Dependent;
    std::uint64_t dependents = 0;

    for (const auto& route : getParameterRoutes())
    {
        if ((changed & bitOf (route.param)) != 0)
        {
            const auto value = getValue (route.param);
            // A blend stored as 80 goes out as 80 while active and as its neutral 50 while not.
            // Routes without a neutral value send what is stored.
            route.apply (engine,
                         controlActiveFlags[indexOf (route.param)] ? value : route.neutralValue.value_or (value));
            dependents |= bitOf (route.dependent);
        }
    }

    // Runs after the loop, so that the engine already has all the new values and does this once,
    // however many routes ask for it.
    if ((dependents & bitOf (Dependent::scaledSlots)) != 0)
        engine.resendScaledSlots();

    if ((dependents & bitOf (Dependent::headBump)) != 0)
        engine.updateHeadBump();
}

void ParameterRouter::applyRequests (std::uint64_t requested, Engine& engine) const noexcept
{
    // The bits keep neither order nor count: two requests of a kind become one, and different
    // kinds run in the order below, whichever came first.
    const auto asksFor = [requested] (Request request) { return (requested & bitOf (request)) != 0; };

    if (asksFor (Request::applyTapeSelection))
        engine.applyTapeSelection (getTapeSelection());

    if (asksFor (Request::applyMix))
        engine.setMix (mixPercent);

    if (asksFor (Request::resetTapeMachine))
        engine.resetTapeMachine();

    if (asksFor (Request::resetGainMeters))
        engine.resetGainMeters();
}

} // namespace q570
