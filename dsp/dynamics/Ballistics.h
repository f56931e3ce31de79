#pragma once

#include "dsp/util/Frame.h"

#include <cmath>
#include <numbers>

namespace q570
{

/** The attack and release of a level detector, as the coefficients of a one-pole smoother.

    A time of t ms has the coefficient exp (timeFactor / t), where timeFactor is -2 pi * timeConstant / sampleRate.
    So with a time constant of 1000 a step is covered to 99.8 % in t; smaller constants are slower in proportion.
*/
class Ballistics
{
public:
    /** The time factor until a rate is known: about that of a time constant of 1000 at 44.1 kHz. */
    static constexpr double nominalTimeFactor = -0.142;

    explicit Ballistics (float initialTimeConstant) noexcept : timeConstant (initialTimeConstant) {}

    void setSampleRate (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        updateCoefficients();
    }

    void setTimeConstant (float newTimeConstant) noexcept
    {
        timeConstant = newTimeConstant;
        updateCoefficients();
    }

    void setAttack (double ms) noexcept { attack.set (ms, timeFactor); }
    void setRelease (double ms) noexcept { release.set (ms, timeFactor); }

    /** These count their time by `nominalTimeFactor`, whatever the rate and the time constant. */
    void setNominalAttack (double ms) noexcept { attack.set (ms, nominalTimeFactor); }
    void setNominalRelease (double ms) noexcept { release.set (ms, nominalTimeFactor); }

    /** All that `follow` reads, which is little for a loop to copy. */
    struct Coefficients
    {
        double attack, release;

        /** The value that follows `state`, one sample on towards `input`, for a number or a `Frame`. */
        template <typename Value>
        Value follow (Value state, Value input) const noexcept
        {
            return takesHigher() ? follow<true> (state, input) : follow<false> (state, input);
        }

        /** `follow` for a loop that asks `takesHigher` once, outside itself. */
        template <bool higher, typename Value>
        Value follow (Value state, Value input) const noexcept
        {
            const auto attacked = state * attack + input * (1.0 - attack);
            const auto released = state * release + input * (1.0 - release);

            // The faster of the two gives the higher value when rising and the lower when falling, so there is no
            // need to ask which way the input goes: a branch that no processor could predict.
            if constexpr (higher)
                return juce::jmax (attacked, released);
            else
                return juce::jmin (attacked, released);
        }

        /** Whether the attack is the faster, so that `follow` takes the higher of its two values. */
        bool takesHigher() const noexcept { return attack <= release; }
    };

    Coefficients getCoefficients() const noexcept { return { attack.coefficient, release.coefficient }; }

    template <typename Value>
    Value follow (Value state, Value input) const noexcept
    {
        return getCoefficients().follow (state, input);
    }

    bool takesHigher() const noexcept { return getCoefficients().takesHigher(); }

#if Q570_GNU_EXTENSIONS
    /** Two detectors' ballistics side by side in four lanes. See `FramePair`. */
    struct Pair
    {
        Pair (const Ballistics& first, const Ballistics& second) noexcept
        {
            joinFrames (attack, first.attack.coefficient, second.attack.coefficient);
            joinFrames (release, first.release.coefficient, second.release.coefficient);
            joinFrames (attackNot, 1.0 - first.attack.coefficient, 1.0 - second.attack.coefficient);
            joinFrames (releaseNot, 1.0 - first.release.coefficient, 1.0 - second.release.coefficient);
            joinFrames (takesHigher, first.takesHigher() ? 1.0 : 0.0, second.takesHigher() ? 1.0 : 0.0);
        }

        /** `follow` for both detectors, in place. */
        void follow (FramePair& state, const FramePair& input) const noexcept
        {
            const auto attacked = state * attack + input * attackNot;
            const auto released = state * release + input * releaseNot;
            const auto higher = attacked < released ? released : attacked;
            const auto lower = released < attacked ? released : attacked;

            state = takesHigher != 0.0 ? higher : lower;
        }

        FramePair attack {}, release {}, attackNot {}, releaseNot {};
        FramePair takesHigher {}; ///< 1 in the lanes of a detector that takes the higher of the two, else 0.
    };
#endif

private:
    struct Slope
    {
        static constexpr double shortestMs = 0.001;

        Slope (double timeMs, double factorOfMs) noexcept { set (timeMs, factorOfMs); }

        // Owners send their times again with other settings, every block, and then the exponential is kept.
        void set (double timeMs, double newFactor) noexcept
        {
            if (timeMs == ms && newFactor == factor)
                return;

            ms = timeMs;
            factor = newFactor;
            coefficient = timeMs < shortestMs ? 0.0 : std::exp (factor / timeMs);
        }

        double ms = -1.0, factor = 0.0, coefficient = 0.0;
    };

    void updateCoefficients() noexcept
    {
        timeFactor = timeConstant * (-2.0 * std::numbers::pi) / sampleRate;
        setAttack (attack.ms);
        setRelease (release.ms);
    }

    float timeConstant;
    double sampleRate = 44100.0;
    double timeFactor = nominalTimeFactor;
    Slope attack { 1.0, nominalTimeFactor }, release { 100.0, nominalTimeFactor };
};

} // namespace q570
