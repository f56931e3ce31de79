#pragma once

#include <juce_core/juce_core.h>

namespace q570
{

enum class GuideLanguage
{
    chinese,
    english,
    french,
    german,
    italian,
    japanese,
    spanish
};

enum class GuideStyle
{
    print,
    dark
};

/** Where that guide is, if it is installed. */
juce::File getUserGuide (GuideLanguage, GuideStyle);

/** Hands the guide to the system's PDF viewer, or warns that it is not there. */
void openUserGuide (const juce::File&);

} // namespace q570
