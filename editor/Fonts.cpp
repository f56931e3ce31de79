/*
 * Loads the embedded typeface once, in a singleton that JUCE deletes at shutdown, and makes and
 * measures the editor's text with it.
 */
#include "editor/Fonts.h"

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{
namespace
{
struct EditorTypeface final : juce::DeletedAtShutdown
{
    ~EditorTypeface() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr typeface = juce::Typeface::createSystemTypefaceFor (
        BinaryData::InterDisplayMedium_otf, static_cast<size_t> (BinaryData::InterDisplayMedium_otfSize));

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (EditorTypeface)
};

JUCE_IMPLEMENT_SINGLETON (EditorTypeface)
} // namespace

juce::Typeface::Ptr editorTypeface()
{
    return EditorTypeface::getInstance()->typeface;
}

juce::Font editorFont (float height)
{
    const auto typeface = editorTypeface();

#if JUCE_MAJOR_VERSION >= 8
    // Legacy metrics keep the ascent and descent as older JUCE computes them, so text sits at the
    // same height in both branches.
    return juce::Font (juce::FontOptions (typeface).withMetricsKind (juce::TypefaceMetricsKind::legacy))
        .withHeight (height);
#else
    return juce::Font (typeface).withHeight (height);
#endif
}

float textWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    // Here -1 takes in all the glyphs, and true counts white space, so trailing spaces add to the
    // width.
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}

} // namespace q570
