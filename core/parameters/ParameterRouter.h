#pragma once

#include "core/parameters/ParameterLayout.h"
#include "dsp/voicing/TapeSelection.h"

#include <atomic>
#include <optional>

namespace q570
{

class Engine;

/** What the other threads can ask of the engine besides a new parameter value. */
enum class Request
{
    applyTapeSelection,
    applyMix,
    resetTapeMachine, ///< Writes the machine's 65 default settings, inaudibly.
    resetGainMeters
};

/** Carries parameter values to the engine: any thread stores and marks them, the audio thread applies the marked. */
class ParameterRouter
{
public:
    /** Starts from the values that the parameters have now. */
    explicit ParameterRouter (const juce::AudioProcessorValueTreeState&);

    /** Stores a value under its key, and says which host parameter that is, if any. */
    std::optional<Param> store (const juce::String& id, float value) noexcept;

    float getValue (Param) const noexcept;
    bool isOn (Param param) const noexcept { return getValue (param) != 0.0f; }

    /** The band, 1 to 5, that the editor's band selector points at. */
    int getBandSelect() const noexcept { return static_cast<int> (bandSelect.load()); }

    /** The three tape switches as they stand, which the engine may not have caught up with. */
    TapeSelection getTapeSelection() const noexcept;

    /** While one of the 13 knobs that can be held inactive is so, the engine gets its neutral value. */
    void setControlActive (const juce::String& id, bool active) noexcept;
    bool isControlActive (const juce::String& id) const noexcept;

    void request (Request) noexcept;

    /** Marks every value, for an engine that has just been prepared. */
    void markAll() noexcept;

    /** Audio thread. */
    void applyChanges (Engine&) noexcept;

private:
    void applyParameters (std::uint64_t changed, Engine&) const noexcept;
    void applyRequests (std::uint64_t requested, Engine&) const noexcept;

    std::array<std::atomic<float>, numParameters> values {};
    std::array<std::atomic<bool>, numParameters> controlActiveFlags;
    std::atomic<float> mixPercent { 100.0f }, bandSelect { 2.0f };
    std::atomic<std::uint64_t> changedParameters { 0 }, requests { 0 };
};

} // namespace q570
