#include "core/Platform.h"

#include "core/Keys.h"

namespace q570
{

juce::File getProductFolder()
{
    // Outside Windows the common documents folder belongs to the system, and users cannot write to it.
#if JUCE_WINDOWS
    constexpr auto documents = juce::File::commonDocumentsDirectory;
#else
    constexpr auto documents = juce::File::userDocumentsDirectory;
#endif

    return juce::File::getSpecialLocation (documents).getChildFile ("Zendrik").getChildFile (productName);
}

} // namespace q570
