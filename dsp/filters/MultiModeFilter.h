#pragma once

#include "dsp/filters/FilterCascade.h"
#include "dsp/filters/FilterType.h"
#include "dsp/filters/MultiTopologyBiquad.h"
#include "dsp/util/Buffers.h"
#include "dsp/util/LinearRamp.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <utility>
#include <vector>

namespace q570
{

/** A stereo filter of one fixed type, with a frequency, a Q and a linear gain for each side.

    Settings glide by blocks, not by samples: a change takes about eleven blocks of any length. On top of each
    setting lies a drift, a relative deviation (0.01 is +1 %) that glides two hundred times more slowly.

    Wherever a setter takes two values, a right value of 0 or less means "as the left".
*/
class MultiModeFilter
{
public:
    explicit MultiModeFilter (FilterType) noexcept;

    /** Ends every glide where it stands and removes the drift, so settings should be sent afterwards. */
    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** For a filter whose frequency and Q are fixed. */
    void prepare (const juce::dsp::ProcessSpec& spec, float frequencyHz, float q) noexcept
    {
        prepare (spec);
        setQ (q);
        setFrequency (frequencyHz);
    }

    /** Clears the audio that the filter still holds. */
    void reset() noexcept;

    void skipSmoothing() noexcept;

    /** 0 Hz or less is taken as 5 Hz, and the design stays at or below 0.476 of the sample rate. */
    void setFrequency (float leftHz, float rightHz) noexcept
    {
        setTargets (&Side::frequency, leftHz > 0.0f ? leftHz : fallbackFrequencyHz, rightHz);
    }

    void setQ (float left, float right) noexcept { setTargets (&Side::q, left, right); }
    void setGain (float left, float right) noexcept { setTargets (&Side::gain, left, right); }

    void setFrequency (float hz) noexcept { setFrequency (hz, hz); }
    void setQ (float q) noexcept { setQ (q, q); }
    void setGain (float gain) noexcept { setGain (gain, gain); }

    void setFrequencyDrift (float left, float right) noexcept;
    void setQDrift (float left, float right) noexcept;
    void setGainDrift (float left, float right) noexcept;

    void setFrequencyDrift (float deviation) noexcept { setFrequencyDrift (deviation, deviation); }
    void setQDrift (float deviation) noexcept { setQDrift (deviation, deviation); }
    void setGainDrift (float deviation) noexcept { setGainDrift (deviation, deviation); }

    /** On by default. When off, a new drift applies at once, without its glide. */
    void setUseCurrentDrift (bool shouldGlide) noexcept
    {
        catchUp();
        useCurrentDrift = shouldGlide;
    }

    /** The values that the next block is filtered with: part-way through a glide, and with the drift. Not const,
        as they first take the steps of any skipped blocks (`catchUp`). */
    float getFrequency (int channel = 0) noexcept { return caughtUpSide (channel).frequency.effective; }
    float getQ (int channel = 0) noexcept { return caughtUpSide (channel).q.effective; }
    float getGain (int channel = 0) noexcept { return caughtUpSide (channel).gain.effective; }

    /** A bypassed filter leaves the audio alone, but its settings glide on. */
    void setBypassed (bool shouldBeBypassed) noexcept { bypassed = shouldBeBypassed; }
    bool isBypassed() const noexcept { return bypassed; }

    void process (juce::AudioBuffer<double>&) noexcept;

    /** `process`, from `input` into `output`, which takes the shape of `input`. */
    void process (const juce::AudioBuffer<double>& input, juce::AudioBuffer<double>& output) noexcept;

    /** `process`, as one of several filters in series. */
    void addTo (FilterCascade&) noexcept;

    /** For an owner that runs the biquad itself: moves the glides on, and returns the section for this block.
        Not for a band pair. */
    StereoBiquad& beginBlock() noexcept;

    /** Moves the glides on, for a block in which nobody could hear the filter. The steps are only counted, and taken
        all together when the filter is next heard, set or read, to the same values as one block at a time. */
    void skipBlock() noexcept;

private:
    struct Setting
    {
        float effective;
        LinearRamp<float> value {};
        LinearRamp<double> drift {};

        bool operator== (const Setting&) const noexcept = default;
    };

    /** The trigonometry of a side's frequency, kept so that a glide of its gain or Q alone costs no tangent,
        sine or cosine: `warp` for the passes, `sine` and `cosine` for the peak and the shelves. */
    struct Angle
    {
        double hz = -1.0, warp = 0.0, sine = 0.0, cosine = 0.0;
    };

    struct Side
    {
        Setting frequency { 100.0f }, q { 0.707f }, gain { 1.0f };
        Angle angle;
    };

    const Side& caughtUpSide (int channel) noexcept
    {
        catchUp();
        return sides[channel == 1 ? 1 : 0];
    }

    /** Takes the steps of the blocks that `skipBlock` only counted. Every public member that reads or moves a glide
        calls it first, so that none of them finds a glide behind where one block at a time would have left it. */
    void catchUp() noexcept
    {
        if (skippedBlocks > 0)
            stepGlides<false> (std::exchange (skippedBlocks, 0));
    }

    template <typename Function>
    void forEachSetting (Function&&) noexcept;

    static constexpr float fallbackFrequencyHz = 5.0f;

    static float rightOrLeft (float left, float right) noexcept { return right > 0.0f ? right : left; }

    // A target that is already set starts no glide, so the owners that send their settings every block cost next to
    // nothing while those settings stand.
    void setTargets (Setting Side::*setting, float left, float right) noexcept
    {
        if ((sides[0].*setting).value.getTargetValue() != left
            || (sides[1].*setting).value.getTargetValue() != rightOrLeft (left, right))
            retargetRamps (setting, &Setting::value, left, right);
    }

    /** Gives both sides' `ramp` of `setting` their targets, after any skipped blocks' steps. */
    template <typename Value>
    void retargetRamps (Setting Side::*setting, LinearRamp<Value> Setting::*ramp, float left, float right) noexcept;

    void setDriftTargets (Setting Side::*, float left, float right) noexcept;
    void updateSidesAgree (bool targetsAgree) noexcept;
    void checkSidesAgree() noexcept;
    void resetSmoothers() noexcept;

    void advanceSmoothers() noexcept
    {
        if (gliding)
            stepGlides<true> (1);
    }

    template <bool oneBlock>
    void stepGlides (int numBlocks) noexcept;
    void updateEffectiveValues() noexcept;
    void updateEffectiveValue (Setting&, float highest) noexcept;
    void updateCoefficients() noexcept;
    const Angle& angleOf (Side&) const noexcept;
    StereoBiquad::Design design (Side&) const noexcept;
    bool isFlat() const noexcept;

    FilterType type;
    bool bypassed = false;
    bool useCurrentDrift = true;
    double sampleRate = 44100.0;
    std::array<Side, maxChannels> sides;
    StereoBiquad section;

    /** Left and right in a band pair, the one type that runs them; empty in the others, which so keep no room for them. */
    std::vector<MultiTopologyBiquad> bandPair;
    bool gliding = false, needsDesign = true;

    /** Whether the right side's settings are the left one's, ramp for ramp, so that a glide need step only the left. */
    bool sidesAgree = true;
    int skippedBlocks = 0; // Counted by `skipBlock`, and not yet stepped.
};

} // namespace q570
