#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace q570
{

/** Parses UTF-8 text from an untrusted source, or returns null.

    JUCE's parser recurses once for each level of nesting and expands a DTD's entities without limit, so it only
    gets to see well-formed, shallow XML with ASCII names, and with no DTD, CDATA or entities but XML's own.
*/
std::unique_ptr<juce::XmlElement> parsePlainXml (std::string_view text);

} // namespace q570
