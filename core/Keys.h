#pragma once

#include <array>
#include <string_view>

// Every text that a host's project or a preset file depends on. None of them may ever change.
namespace q570
{

inline constexpr auto productName = "Q570 KVT Tape";

/** The root tag of every state chunk. */
inline constexpr auto stateType = "Q570";

/** The tag of the state's children that are not host parameters. */
inline constexpr auto entryType = "EXTRA";

inline constexpr auto presetExtension = ".Q570Preset";
inline constexpr auto presetExtensionLength = static_cast<int> (std::string_view (presetExtension).size());

/** The preset from which every instance starts, and whose file holds the machine-wide settings. */
inline constexpr auto defaultPresetName = "Default";

namespace keys
{
// Host parameters, in host order.
inline constexpr auto infoDump = "zk_q570_infodump_btn";
inline constexpr auto bypass = "zk_q570_bypass_btn";
inline constexpr auto polarity = "zk_q570_pol_btn";
inline constexpr auto stageFocus = "zk_q570_widener_sldr";
inline constexpr auto centre = "zk_q570_widenerstage_sldr";
inline constexpr auto dlyOn = "zk_q570_deciactv_btn";
inline constexpr auto dlySpeed = "zk_q570_decirate_sldr";
inline constexpr auto dlyFeedback = "zk_q570_decifb_sldr";
inline constexpr auto dlyOffset = "zk_q570_decioffset_sldr";
inline constexpr auto dlyBlend = "zk_q570_deciblend_sldr";
inline constexpr auto dlyLowPass = "zk_q570_decilp_sldr";
inline constexpr auto dlyHighPass = "zk_q570_decihp_sldr";
inline constexpr auto input = "zk_q570_input_sldr";
inline constexpr auto output = "zk_q570_output_sldr";
inline constexpr auto hiss = "zk_q570_hiss_sldr";
inline constexpr auto hissDim = "zk_q570_hissdim_sldr";
inline constexpr auto shelfPosition = "zk_q570_shelfPos_btn";
inline constexpr auto lowShelfOn = "zk_q570_lsactv_btn";
inline constexpr auto lowShelfGain = "zk_q570_lsgain_sldr";
inline constexpr auto highShelfOn = "zk_q570_hsactv_btn";
inline constexpr auto highShelfGain = "zk_q570_hsgain_sldr";
inline constexpr auto tapeSpeed = "zk_q570_tapeips_sldr";
inline constexpr auto tapeFormula = "zk_q570_tapemodel_sldr";
inline constexpr auto tapeMode = "zk_q570_tapemode_sldr";
inline constexpr auto loFiOn = "zk_q570_lofi_btn";
inline constexpr auto loFiRange = "zk_q570_lofirange_sldr";
inline constexpr auto biasLoOn = "zk_q570_lowbiasactv_btn";
inline constexpr auto biasLo = "zk_q570_lowbias_sldr";
inline constexpr auto biasHiOn = "zk_q570_highbiasactv_btn";
inline constexpr auto biasHi = "zk_q570_highbias_sldr";
inline constexpr auto modulationOn = "zk_q570_wfactv_btn";
inline constexpr auto modulationMode = "zk_q570_modmode_sldr";
inline constexpr auto wow = "zk_q570_wowperc_sldr";
inline constexpr auto flutter = "zk_q570_flutterperc_sldr";
inline constexpr auto flange = "zk_q570_flange_btn";

// Controls that the host never sees and that nothing stores.
inline constexpr auto mix = "zk_q570_mix_sldr";
inline constexpr auto bandSelect = "zk_q570_bandsw_sldr";

// Machine-wide settings that are written into every preset.
inline constexpr auto dimmingTransition = "zk_q570_fxdim_btn";
inline constexpr auto colourBlind = "zk_q570_cblind_btn";
inline constexpr auto inputMeterTap = "zk_q570_iorawin_btn";

// Entries of the state that are also machine-wide settings, written into the Default preset only.
inline constexpr auto windowWidth = "zk_q570_wwidth";
inline constexpr auto deckExpanded = "zk_q570_xpndfx_btn";
inline constexpr auto lowerBarExpanded = "zk_q570_xpndlowbar_btn";

// Entries of the state.
inline constexpr auto link = "zk_q570_link_btn";
inline constexpr auto displayRange = "zk_q570_srcgainrange_sldr";
inline constexpr auto version = "zk_q570_version";
inline constexpr auto presetName = "zk_q570_presetname";
inline constexpr auto presetIndex = "zk_q570_presetindex";
inline constexpr auto presetModified = "zk_q570_reddotstate";

// The key of a dynamic EQ band's control is the band's prefix followed by the control's suffix.
inline constexpr std::array bandPrefixes { "zk_q570_b1", "zk_q570_b2b", "zk_q570_b3", "zk_q570_b4b", "zk_q570_b5" };
inline constexpr std::array bandSuffixes { "actv_btn",    "freq_sldr",      "q_sldr",        "gain_sldr",
                                           "dynmode_btn", "threshold_sldr", "attack_sldr",   "release_sldr",
                                           "ratio_sldr",  "knee_sldr",      "sclpfreq_sldr", "schpfreq_sldr",
                                           "solo_btn" };
} // namespace keys

} // namespace q570
