/*
 * Maps the image sets of buttons and sliders to embedded pictures, and decodes and keeps those
 * pictures. The imagesOf functions only return names and frame sizes; pixels are first made when
 * decode is called for one of the pictures. DecodedImages then holds the result for all callers,
 * and cutFrame makes views into it. Images stay until releaseUnusedImages finds that the map is
 * their last holder, after which the freed memory is handed back where glibc is in use.
 */
#include "editor/ImageCatalogue.h"

#include <BinaryData.h>
#include <juce_events/juce_events.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace q570
{
namespace
{
/** Unlike juce::ImageCache, this keeps an image until its users let it go, and never by a timer of its own. */
struct DecodedImages final : juce::DeletedAtShutdown
{
    // JUCE deletes this object at shutdown, so the static pointer behind getInstance has to be
    // cleared or it would dangle.
    ~DecodedImages() override { clearSingletonInstance(); }

    // Keyed by the text of the name, so two Artworks that name one resource share one image. The
    // keys do not own their text: a resource name must outlive the map, as string literals do.
    std::map<std::string_view, juce::Image> byResource;
    // Nothing is taken out of this set, so isDecoded stays true after the image itself has been
    // released.
    std::set<std::string_view> everDecoded;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (DecodedImages)
};

JUCE_IMPLEMENT_SINGLETON (DecodedImages)

constexpr Artwork barLedOff { "Q570_LED_L_BTN_OFF_png", 200, 35 };
constexpr Artwork tapeButton { "Q570_BTN_TAPE_png", 118, 93, 2 };
constexpr Artwork thruButton { "Q570_BTN_THRU_png", 118, 93, 2 };
constexpr Artwork formula900Button { "Q570_BTN_900_png", 101, 101, 2 };
constexpr Artwork formula456Button { "Q570_BTN_456_png", 102, 101, 2 };
constexpr Artwork speed15Button { "Q570_BTN_15_png", 101, 101, 2 };
constexpr Artwork speed30Button { "Q570_BTN_30_png", 102, 101, 2 };
constexpr Artwork lever { "Q570_SWITCH_png", 29, 36, 2 };
constexpr Artwork wowFlutterIcon { "ICON_51_WF_png", 72, 38, 2 };
constexpr Artwork mixBar { "ICON_63_mix_png", 134, 34, 135 };

constexpr Artwork barLed (bool colourBlind)
{
    return { colourBlind ? "Q570_LED_L_CB_BTN_png" : "Q570_LED_L_BTN_png", 200, 35, 2 };
}

// Only the lit strip has a colour-blind version; the inactive and zero pictures serve both
// settings.
constexpr ButtonImageSet sectionLed (bool colourBlind)
{
    return { { colourBlind ? "Q570_LED_M_CB_BTN_png" : "Q570_LED_M_BTN_png", 120, 35, 2 },
             { "Q570_LED_M_BTN_OFF_png", 120, 35 },
             { "Q570_LED_BTN_orange_png", 120, 35 } };
}

constexpr SliderImageSet screw { { "Q570_KNsml_SCREW_png", 34, 34, 140 }, { "Q570_KNsml_SCREW_OVERLAP_png", 34, 34 } };

// The third segment stays an empty Artwork, whose exists() is false.
constexpr SliderImageSet twoButtons (const Artwork& first, const Artwork& second)
{
    return { {}, {}, { first, second } };
}

// All three positions draw from the same strip, so it is decoded only once.
constexpr SliderImageSet threeLeds (const Artwork& led)
{
    return { {}, {}, { led, led, led }, barLedOff };
}
} // namespace

juce::Image decode (const Artwork& art)
{
    if (! art.exists())
        return {};

    auto& images = *DecodedImages::getInstance();
    // Adds a null image if the name is new and otherwise finds the entry that is there, so one
    // lookup serves both cases.
    const auto [entry, isNew] = images.byResource.try_emplace (art.resource);
    auto size = 0;

    // Only a new entry is looked up and loaded. If that fails, the null image stays in the map,
    // and later calls return it without another try until releaseUnusedImages removes it.
    if (const auto* data = isNew ? BinaryData::getNamedResource (art.resource, size) : nullptr)
        if (const auto image = juce::ImageFileFormat::loadFrom (data, static_cast<size_t> (size)); image.isValid())
            entry->second = juce::SoftwareImageType().convert (image).convertedToFormat (juce::Image::ARGB);

    images.everDecoded.insert (art.resource);
    return entry->second;
}

bool isDecoded (const Artwork& art)
{
    return art.exists() && DecodedImages::getInstance()->everDecoded.contains (art.resource);
}

bool isHeld (const Artwork& art)
{
    return art.exists() && DecodedImages::getInstance()->byResource.contains (art.resource);
}

void releaseUnusedImages()
{
    // A count of 1 is the map's own reference, and a null image counts 0. A frame from cutFrame
    // refers to the strip's pixels, so one frame still in use keeps the whole strip here.
    if (std::erase_if (DecodedImages::getInstance()->byResource,
                       [] (const auto& entry) { return entry.second.getReferenceCount() <= 1; })
        > 0)
        returnFreedMemorySoon();
}

void returnFreedMemorySoon()
{
#if defined(__GLIBC__)
    // glibc keeps the pages of a freed strip, which lie between the frames that are still in use, until told.
    static bool isPending = false;

    // Several releases within one message lead to a single trim. The flag is a plain bool, so call
    // this on the message thread only.
    if (! std::exchange (isPending, true))
        juce::MessageManager::callAsync (
            []
            {
                // Cleared before the trim, so that a later release can ask for another.
                isPending = false;
                malloc_trim (0);
            });
#endif
}

juce::Image cutFrame (const juce::Image& strip, int frameCount, int index)
{
    // Also turns away a frameCount of 0, since no index is below it, and so guards the division
    // that follows.
    if (! juce::isPositiveAndBelow (index, frameCount))
        return {};

    // A strip 4590 pixels high with 135 frames gives 34 for each, and frame 2 starts at row 68.
    // Rows left over by the division belong to no frame.
    const auto height = strip.getHeight() / frameCount;
    return strip.getClippedImage ({ 0, index * height, strip.getWidth(), height });
}

// The colourBlind setting matters to the two LED sets alone.
ButtonImageSet imagesOf (ButtonImages set, bool colourBlind)
{
    switch (set)
    {
        case ButtonImages::none: break;
        case ButtonImages::sectionLed: return sectionLed (colourBlind);
        case ButtonImages::barLed: return { barLed (colourBlind), barLedOff };
        case ButtonImages::bypass: return { { "ICON_01_bypass_png", 60, 38, 2 } };
        case ButtonImages::polarity: return { { "ICON_02_phase_png", 58, 38, 2 } };
        case ButtonImages::power: return { { "BTN_RED_power_png", 64, 64, 2 } };
        case ButtonImages::direction: return { { "direction_png", 70, 72, 2 } };
        case ButtonImages::abSwitch: return { { "ICON_11_state_switch_png", 96, 38, 2 } };
        // The one button strip with four frames. The count must match the picture, because
        // cutFrame divides by it: with 2, each cut would show two frames at once.
        case ButtonImages::stateCopy: return { { "ICON_12_state_copy_png", 64, 38, 4 } };
        case ButtonImages::menu: return { { "ICON_15_menu_png", 46, 38, 2 } };
        case ButtonImages::save: return { { "ICON_06_save_png", 70, 38, 2 } };
        case ButtonImages::saveAs: return { { "ICON_10_save_as_png", 70, 38, 2 } };
        case ButtonImages::previous: return { { "ICON_07_arrow_LEFT_png", 22, 38, 2 } };
        case ButtonImages::next: return { { "ICON_09_arrow_RIGHT_png", 22, 38, 2 } };
        case ButtonImages::size: return { { "S_button_png", 50, 24, 2 } };
        case ButtonImages::rmsPeak: return { { "BTN_RMS_PK_switch_png", 270, 65, 2 } };
        case ButtonImages::onOff: return { { "ICON_BTM_01_onoff_png", 60, 38, 2 } };
        case ButtonImages::prePost: return { { "J74_DISP_MIX_POS_mode_png", 49, 19, 2 } };
        case ButtonImages::link: return { { "Q570_LED_BTN_lock_IO_png", 66, 40, 2 } };
        case ButtonImages::limiter: return { { "ICON_19_LMTR_png", 75, 38, 2 } };
        case ButtonImages::tape: return { tapeButton };
        case ButtonImages::thru: return { thruButton };
        case ButtonImages::formula900: return { formula900Button };
        case ButtonImages::formula456: return { formula456Button };
        case ButtonImages::speed15: return { speed15Button };
        case ButtonImages::speed30: return { speed30Button };
        case ButtonImages::lever: return { lever };
        case ButtonImages::delay: return { { "ICON_55_delay_png", 80, 38, 2 } };
        case ButtonImages::lofi: return { { "ICON_52_lofi_png", 78, 38, 2 } };
        case ButtonImages::wowFlutter:
        case ButtonImages::modulation: return { wowFlutterIcon };
        case ButtonImages::deckExpander: return { { "Q570_XPND_REELS_png", 33, 26, 2 } };
        case ButtonImages::barExpander: return { { "Q570_XPND_FX_png", 33, 26, 2 } };
        case ButtonImages::inputTap: return { { "Q570_BTN_rawIN_png", 50, 35, 2 } };
        case ButtonImages::stereo: return { { "ICON_04_stereo_png", 58, 38, 2 } };
        case ButtonImages::flange: return { { "Q570_BTN_FX_png", 102, 102, 2 } };
        case ButtonImages::widenerStage: return { { "ICON_04_center_png", 58, 38, 2 } };
    }

    // Reached for none and for numbers outside the enumeration. The switch has no default, so a
    // compiler can warn about an enumerator without a case.
    return {};
}

SliderImageSet imagesOf (SliderImages set, bool colourBlind)
{
    switch (set)
    {
        case SliderImages::none: break;
        case SliderImages::silverKnob: return { { "KNB_main_png", 151, 151, 151 } };
        case SliderImages::outputKnob: return { { "Q570_KNBIG_OUT_png", 160, 161, 151 } };
        case SliderImages::inputKnob: return { { "Q570_KNBIG_IN_png", 160, 161, 151 } };
        case SliderImages::mix:
        case SliderImages::blendBar: return { mixBar };
        case SliderImages::screw: return screw;
        case SliderImages::lowKnob: return { { "Q570_KNsml_LO_png", 93, 91, 121 } };
        case SliderImages::highKnob: return { { "Q570_KNsml_HI_png", 92, 90, 121 } };
        case SliderImages::wowBar: return { { "ICON_53_wow_png", 134, 34, 135 } };
        case SliderImages::flutterBar: return { { "ICON_54_flutter_png", 134, 34, 135 } };
        // The only slider set that changes with colourBlind.
        case SliderImages::delaySpeed: return threeLeds (barLed (colourBlind));
        case SliderImages::feedbackBar: return { { "ICON_61_fdbk_png", 134, 34, 135 } };
        case SliderImages::offsetBar: return { { "ICON_62_ofst_png", 134, 34, 135 } };
        // The order of the arguments is the order of the switch's positions: tape first, then
        // thru.
        case SliderImages::tapeMode: return twoButtons (tapeButton, thruButton);
        case SliderImages::tapeSpeed: return twoButtons (speed15Button, speed30Button);
        case SliderImages::tapeFormula: return twoButtons (formula900Button, formula456Button);
        // The same strip as ButtonImages::lever, so both share one decoded image.
        case SliderImages::shelfLever: return { lever };
        case SliderImages::modulationMode: return { { "ICON_51_WF_SLDR_png", 72, 38, 3 } };
        case SliderImages::lofiKnob: return { { "Q570_KNsmlFX1_png", 91, 90, 121 } };
        case SliderImages::modulationKnob: return { { "Q570_KNsmlFX2_png", 90, 90, 121 } };
        case SliderImages::delayKnob: return { { "Q570_KNsmlFX3_png", 89, 90, 121 } };
        case SliderImages::blendKnob: return { { "Q570_KNsmlFX4_png", 91, 90, 121 } };
        case SliderImages::barLever: return { { "Q570_SWITCH_FX_png", 28, 36, 2 } };
        case SliderImages::widener: return { { "SLD_04_stereo_png", 58, 38, 3 } };
    }

    return {};
}

} // namespace q570
