#pragma once

namespace q570
{

/** A one-pole smoother that starts from its first input. Its weights give the input all the say, so it never lags. */
class OnePoleFollower
{
public:
    double process (double input) noexcept
    {
        if (first)
            state = input;

        first = false;
        state = state * stateWeight + input * inputWeight;
        return state;
    }

private:
    static constexpr double inputWeight = 1.0, stateWeight = 0.0;

    double state = 0.0;
    bool first = true;
};

} // namespace q570
