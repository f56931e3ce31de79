#pragma once

#include "core/PluginProcessor.h"

#include <functional>

namespace q570
{

/** A two-position host parameter, for a panel that shows or works it without owning its control. */
class ParameterSwitch
{
public:
    /** `callback` comes on the message thread, for every change after this constructor's. */
    ParameterSwitch (PluginProcessor& processor, Param param, std::function<void()> callback)
        : attachment (*processor.getState().getValueTreeState().getParameter (keyOf (param)),
                      [this] (float value) { follow (value >= 0.5f); })
    {
        attachment.sendInitialUpdate();
        onChange = std::move (callback);
    }

    bool isOn() const noexcept { return on; }

    /** The user's edit: one gesture to the host. */
    void set (bool shouldBeOn) { attachment.setValueAsCompleteGesture (shouldBeOn ? 1.0f : 0.0f); }
    void toggle() { set (! on); }

private:
    void follow (bool isNowOn)
    {
        if (std::exchange (on, isNowOn) != isNowOn && onChange)
            onChange();
    }

    bool on = false;
    std::function<void()> onChange;
    juce::ParameterAttachment attachment;
};

} // namespace q570
