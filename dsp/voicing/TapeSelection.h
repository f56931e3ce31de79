#pragma once

namespace q570
{

enum class TapeMode
{
    tape,
    thru
};

enum class TapeFormula
{
    formula900,
    formula456
};

enum class TapeSpeed
{
    ips15,
    ips30
};

/** Which of the four machines runs, and whether the signal goes to tape at all. */
struct TapeSelection
{
    TapeMode mode = TapeMode::tape;
    TapeFormula formula = TapeFormula::formula900;
    TapeSpeed speed = TapeSpeed::ips15;

    bool operator== (const TapeSelection&) const = default;
};

/** One value for each of the four machines. */
template <typename Value>
struct PerMachine
{
    Value formula900At15, formula900At30, formula456At15, formula456At30;

    constexpr const Value& of (TapeFormula formula, TapeSpeed speed) const noexcept
    {
        if (formula == TapeFormula::formula900)
            return speed == TapeSpeed::ips15 ? formula900At15 : formula900At30;

        return speed == TapeSpeed::ips15 ? formula456At15 : formula456At30;
    }
};

} // namespace q570
