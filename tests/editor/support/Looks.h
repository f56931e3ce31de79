#pragma once

#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"

namespace q570::test
{

/** Remembers how some of an editor's controls look, given their names. */
class Looks
{
public:
    Looks (const OpenEditor& editor, const std::vector<const char*>& names) : open (editor)
    {
        for (const auto* name : names)
            remembered.emplace_back (name, lookAt (name));
    }

    /** For each control in turn, "x" if it looks different now and "-" if not. */
    std::string getChanges() const
    {
        std::string changes;

        for (const auto& [name, image] : remembered)
            changes += largestDifference (lookAt (name), image) > 0 ? 'x' : '-';

        return changes;
    }

private:
    juce::Image lookAt (const char* name) const { return snapshot (open.find<juce::Component> (name)); }

    const OpenEditor& open;
    std::vector<std::pair<const char*, juce::Image>> remembered;
};

} // namespace q570::test
