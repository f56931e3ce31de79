#pragma once

#include "core/parameters/ParameterLayout.h"

#include <optional>
#include <span>

namespace q570
{

class Engine;

/** What one host parameter does to the engine. */
struct ParameterRoute
{
    /** What else in the engine depends on the parameter. */
    enum class Dependent
    {
        none,
        scaledSlots,
        headBump
    };

    Param param;
    void (*apply) (Engine&, float value);

    /** What the engine gets while the control is held inactive, for a control that can be. */
    std::optional<float> neutralValue {};

    Dependent dependent = Dependent::none;
};

/** A parameter that is not among these is read by the processor itself. */
std::span<const ParameterRoute> getParameterRoutes() noexcept;

} // namespace q570
