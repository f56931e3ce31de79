/*
 * Edits only raise an atomic flag, from whichever thread they come, and a one-second timer carries
 * it into the plug-in's state.
 */
#include "core/ModifiedMarker.h"

namespace q570
{

ModifiedMarker::ModifiedMarker (PluginState& stateToMark) : state (stateToMark) {}

ModifiedMarker::~ModifiedMarker()
{
    stopTimer();
}

void ModifiedMarker::startWatching()
{
    watching = true;
    startTimer (1000);
}

void ModifiedMarker::stopWatching()
{
    watching = false;
    stopTimer();
}

void ModifiedMarker::noteParameterChange (const juce::String& parameterId) noexcept
{
    if (watching && parameterId != keys::infoDump)
        noteEdit();
}

bool ModifiedMarker::isModified() const
{
    return static_cast<bool> (state.getStateValue (keys::presetModified));
}

void ModifiedMarker::clearModifiedFlag()
{
    state.setStateValue (0, keys::presetModified);
    // An edit still waiting for the timer is dropped too, or the next tick would set the mark
    // again.
    stateChangeFlag = false;
}

void ModifiedMarker::timerCallback()
{
    // Reading and clearing in one step keeps an edit that arrives during the write for the next
    // tick.
    if (stateChangeFlag.exchange (false))
        state.setStateValue (1, keys::presetModified);
}

} // namespace q570
