#pragma once

#include "core/state/PluginState.h"

namespace q570
{

/** Turns edits into the state entry that the preset panel shows as a red dot, at most once a second. */
class ModifiedMarker final : public juce::Timer
{
public:
    explicit ModifiedMarker (PluginState&);
    ~ModifiedMarker() override;

    /** Parameter changes count as edits only between these two calls. */
    void startWatching();
    void stopWatching();

    /** Safe on any thread. InfoDump only tells the host of the window's own entries, which are no edit of a preset. */
    void noteParameterChange (const juce::String& parameterId) noexcept;

    /** For an edit that is no parameter's. */
    void noteEdit() noexcept { stateChangeFlag = true; }

    bool isModified() const;
    void clearModifiedFlag();

    void timerCallback() override;

private:
    PluginState& state;
    std::atomic<bool> watching { false }, stateChangeFlag { false };
};

} // namespace q570
