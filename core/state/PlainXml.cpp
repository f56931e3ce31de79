/*
 * Decides whether text is plain enough for JUCE's XML parser, and only then hands it over.
 * `Checker` walks one shared view, `rest`, whose front moves on as steps succeed; `element` and
 * `contentAndEndTag` call each other for nested children. The walk never goes back, so a false
 * ends the whole check. A DTD, CDATA or a nested processing instruction needs no test of its own:
 * it fails because no name follows its `<`.
 */
#include "core/state/PlainXml.h"

#include <charconv>
#include <cstdint>

namespace q570
{
namespace
{
/** A state is two levels deep. */
constexpr int maximumDepth = 32;

bool isBlank (char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameStart (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isNameCharacter (char c)
{
    return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isUtf8 (std::string_view text)
{
    using Utf8 = juce::CharPointer_UTF8;

    if (! Utf8::isValidString (text.data(), static_cast<int> (text.size())))
        return false;

    // JUCE also decodes characters that are spelt with too many bytes, which could hide a "<" from the checker.
    for (Utf8 next (text.data()); next.getAddress() < text.data() + text.size();)
    {
        const auto* start = next.getAddress();
        const auto character = next.getAndAdvance();

        // `<` takes one byte, but the pair C0 BC decodes to it as well: the reader has then moved
        // two bytes where one is required, and the text is refused.
        if (next.getAddress() != start + Utf8::getBytesRequiredFor (character))
            return false;
    }

    return true;
}

/** Whether `digits` are all of a number that stands for a Unicode character. */
bool isCharacterCode (std::string_view digits, int base)
{
    // Eight digits fit 32 bits in either base, the largest being ffffffff, so `code` cannot
    // overflow.
    constexpr std::size_t mostDigits = 8;
    constexpr std::uint32_t highestCode = 0x10ffff;
    const auto* const end = digits.data() + digits.size();
    std::uint32_t code = 0;

    // `ptr == end` refuses trailing junk, as in `4z`. Empty digits pass that test but leave `code`
    // at 0, which is refused too.
    return digits.size() <= mostDigits && std::from_chars (digits.data(), end, code, base).ptr == end && code > 0
           && code <= highestCode;
}

/** Whether what stands between "&" and ";" needs no DTD. */
bool isBuiltInReference (std::string_view name)
{
    // Tested before the plain `#`, which would read `x41` as decimal and refuse it.
    if (name.starts_with ("#x"))
        return isCharacterCode (name.substr (2), 16);

    if (name.starts_with ('#'))
        return isCharacterCode (name.substr (1), 10);

    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

bool hasOnlyBuiltInReferences (std::string_view text)
{
    for (auto start = text.find ('&'); start != std::string_view::npos; start = text.find ('&', start + 1))
    {
        const auto end = text.find (';', start);

        if (end == std::string_view::npos || ! isBuiltInReference (text.substr (start + 1, end - start - 1)))
            return false;
    }

    return true;
}

/** Walks over a document without building anything. Each step consumes what it is named after, or says no. */
class Checker
{
public:
    explicit Checker (std::string_view text) : rest (text) {}

    bool document() { return prologue() && element (1); }

private:
    bool element (int depth)
    {
        // The root is at depth 1, so a 33rd level is refused before it recurses, which also bounds
        // this walk's own stack.
        if (depth > maximumDepth || ! literal ("<"))
            return false;

        const auto tag = name();

        if (tag.empty() || ! attributes())
            return false;

        return literal ("/>") || (literal (">") && contentAndEndTag (tag, depth));
    }

    bool attributes()
    {
        // An empty name ends the loop without consuming anything, and leaves the caller to find
        // `>` or `/>`.
        for (blanks(); ! name().empty(); blanks())
            if (! (blanksThen ("=") && quotedValue()))
                return false;

        return true;
    }

    bool quotedValue()
    {
        for (const auto* quote : { "\"", "'" })
            if (blanksThen (quote))
                return textUpTo (quote) && literal (quote);

        return false;
    }

    bool contentAndEndTag (std::string_view tag, int depth)
    {
        while (textUpTo ("<"))
        {
            if (literal ("</"))
                return name() == tag && blanksThen (">");

            if (! (isAtComment() ? comment() : element (depth + 1)))
                return false;
        }

        return false;
    }

    /** Only here may a processing instruction stand: JUCE never gets past one that is followed by text. */
    bool prologue()
    {
        for (blanks(); isAtComment() || rest.starts_with ("<?"); blanks())
            if (! (isAtComment() ? comment() : processingInstruction()))
                return false;

        return true;
    }

    bool isAtComment() const { return rest.starts_with ("<!--"); }
    bool comment() { return literal ("<!--") && anythingThen ("-->"); }
    bool processingInstruction() { return literal ("<?") && anythingThen ("?>"); }

    // Leaves `end` itself unread, for the caller to consume.
    bool textUpTo (std::string_view end)
    {
        const auto length = rest.find (end);
        return length != std::string_view::npos && hasOnlyBuiltInReferences (take (length));
    }

    bool anythingThen (std::string_view end)
    {
        // Where `end` is missing, `find` gives `npos`; the minimum then takes all that is left,
        // and `literal` fails on the empty rest.
        take (std::min (rest.find (end), rest.size()));
        return literal (end);
    }

    bool blanksThen (std::string_view expected)
    {
        blanks();
        return literal (expected);
    }

    bool literal (std::string_view expected) { return rest.starts_with (expected) && ! take (expected.size()).empty(); }
    void blanks() { takeWhile (isBlank); }
    std::string_view name() { return ! rest.empty() && isNameStart (rest.front()) ? takeWhile (isNameCharacter) : ""; }

    std::string_view takeWhile (bool (*belongs) (char))
    {
        return take (static_cast<std::size_t> (std::find_if_not (rest.begin(), rest.end(), belongs) - rest.begin()));
    }

    // `length` must not exceed what is left: `substr` would cut it, but `remove_prefix` has no
    // such check.
    std::string_view take (std::size_t length)
    {
        const auto taken = rest.substr (0, length);
        rest.remove_prefix (length);
        return taken;
    }

    std::string_view rest;
};
} // namespace

std::unique_ptr<juce::XmlElement> parsePlainXml (std::string_view text)
{
    // The checker goes first: it refuses an empty view, whose data may be null, before `isUtf8`
    // reads through the pointer.
    if (! Checker (text).document() || ! isUtf8 (text))
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (text.data(), static_cast<int> (text.size())));
}

} // namespace q570
