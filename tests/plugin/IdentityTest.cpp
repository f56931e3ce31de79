/*
 * Checks what a host can learn about the built bundle before any audio plays: its factory records,
 * class ids, parameters, bus layouts and program list. The Factory tests load the shared library
 * directly and question the VST3 factory, while the Bundle tests go through HostedPlugin and
 * question the instance that JUCE makes of it. The parameter test walks a table whose rows stand
 * in the order in which the plug-in has to list its parameters, so a row's position matters as
 * much as its contents.
 */
#include "tools/host/audio/DisplayedText.h"
#include "tools/host/command_line/Options.h"

#include <gmock/gmock.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

namespace q570::test
{
namespace
{
/** The bundle's factory, reached as a host's scanner reaches it. */
class Factory : public testing::Test
{
protected:
    void SetUp() override
    {
        // The bundle is a folder, so the library is looked for at every depth below it and the
        // first match is loaded. A fatal failure here in SetUp keeps the test body from running,
        // so the tests can use the factory without checking it again.
        ASSERT_TRUE (library.open (
            host::getBuiltBundle().findChildFiles (juce::File::findFiles, true, "*.so")[0].getFullPathName()));

        const auto getFactory = reinterpret_cast<GetFactoryProc> (library.getFunction ("GetPluginFactory"));
        ASSERT_NE (getFactory, nullptr);
        // The entry point hands over a reference, which owned takes without adding another and
        // drops at the end of this statement. The member asks for IPluginFactory2 and holds a
        // reference of its own; it stays null if the factory lacks that interface, hence the
        // second check.
        factory = Steinberg::owned (getFactory()).get();
        ASSERT_NE (factory, nullptr);
    }

    // Has to be declared before the factory: members go in reverse order, so the factory is
    // released while the library's code is still loaded.
    juce::DynamicLibrary library;
    Steinberg::FUnknownPtr<Steinberg::IPluginFactory2> factory;
};

// One row of the table. The three texts are what the parameter displays at the normalised values 0
// and 1 and at its default, so they pin down the range and the formatting together.
struct ExpectedParameter
{
    const char* name;
    const char* id;
    const char* lowest;
    const char* highest;
    const char* initial;
    int steps; // 0 for a continuous parameter
};

// clang-format off
constexpr ExpectedParameter expectedParameters[] {
    { "InfoDump",      "zk_q570_infodump_btn",      "",         "",         "",         2 },
    { "Bypass",        "zk_q570_bypass_btn",        "OFF",      "ON",       "OFF",      2 },
    { "Polarity Flip", "zk_q570_pol_btn",           "OFF",      "ON",       "OFF",      2 },
    { "Stage Focus",   "zk_q570_widener_sldr",      "0",        "2",        "2",        3 },
    { "Center SW",     "zk_q570_widenerstage_sldr", "OFF",      "ON",       "OFF",      2 },
    { "DLY SW",        "zk_q570_deciactv_btn",      "OFF",      "ON",       "OFF",      2 },
    { "DLY Ips",       "zk_q570_decirate_sldr",     "7.5 Ips",  "30 Ips",   "7.5 Ips",  3 },
    { "DLY FB",        "zk_q570_decifb_sldr",       "0.0",      "100.0",    "0.0",      0 },
    { "DLY Offset",    "zk_q570_decioffset_sldr",   "0.00",     "10.00",    "0.00",     0 },
    { "DLY Blend",     "zk_q570_deciblend_sldr",    "0.0",      "100.0",    "50.0",     0 },
    { "DLY LP",        "zk_q570_decilp_sldr",       "500.0 Hz", "21.0 kHz", "21.0 kHz", 0 },
    { "DLY HP",        "zk_q570_decihp_sldr",       "1.0 Hz",   "2.0 kHz",  "1.0 Hz",   0 },
    { "Input",         "zk_q570_input_sldr",        "-18.00",   "18.00",    "0.00",     0 },
    { "Output",        "zk_q570_output_sldr",       "-18.00",   "18.00",    "0.00",     0 },
    { "Hiss",          "zk_q570_hiss_sldr",         "OFF",      "100%",     "OFF",      0 },
    { "Hiss Dim",      "zk_q570_hissdim_sldr",      "OFF",      "ON",       "OFF",      2 },
    { "SHLF Pos SW",   "zk_q570_shelfPos_btn",      "OFF",      "ON",       "OFF",      2 },
    { "LS SW",         "zk_q570_lsactv_btn",        "OFF",      "ON",       "ON",       2 },
    { "LS Gain",       "zk_q570_lsgain_sldr",       "-10.00",   "10.00",    "0.00",     0 },
    { "HS SW",         "zk_q570_hsactv_btn",        "OFF",      "ON",       "ON",       2 },
    { "HS Gain",       "zk_q570_hsgain_sldr",       "-10.00",   "10.00",    "0.00",     0 },
    { "IPS SW",        "zk_q570_tapeips_sldr",      "15",       "30",       "15",       2 },
    { "Formula SW",    "zk_q570_tapemodel_sldr",    "900",      "456",      "900",      2 },
    { "Tape SW",       "zk_q570_tapemode_sldr",     "ON",       "THRU",     "ON",       2 },
    { "Lo-fi SW",      "zk_q570_lofi_btn",          "OFF",      "ON",       "OFF",      2 },
    { "Lo-fi Range",   "zk_q570_lofirange_sldr",    "-10.0",    "10.0",     "0.0",      0 },
    { "Bias LO SW",    "zk_q570_lowbiasactv_btn",   "OFF",      "ON",       "ON",       2 },
    { "Bias LO Range", "zk_q570_lowbias_sldr",      "-10.0",    "10.0",     "0.0",      0 },
    { "Bias HI SW",    "zk_q570_highbiasactv_btn",  "OFF",      "ON",       "ON",       2 },
    { "Bias HI Range", "zk_q570_highbias_sldr",     "-10.0",    "10.0",     "0.0",      0 },
    { "Modulation SW", "zk_q570_wfactv_btn",        "OFF",      "ON",       "ON",       2 },
    { "Mod. Mode",     "zk_q570_modmode_sldr",      "Fast",     "Slow",     "Slow",     2 },
    { "Wow",           "zk_q570_wowperc_sldr",      "0.0",      "100.0",    "10.0",     0 },
    { "Flutter",       "zk_q570_flutterperc_sldr",  "0.0",      "100.0",    "10.0",     0 },
    { "Flange SW",     "zk_q570_flange_btn",        "OFF",      "ON",       "OFF",      2 },
};
// clang-format on

/** The number under which a host's project keeps a parameter's automation. */
juce::String vst3IdOf (const juce::String& id)
{
    // Follows JUCE's rule for turning a string id into a VST3 number: the string's hash with the
    // sign bit cleared, here written in decimal. A hash of -1, for example, becomes 2147483647. A
    // change to any character of an id therefore gives a different number.
    return juce::String (id.hashCode() & 0x7fffffff);
}
} // namespace

TEST_F (Factory, NamesTheMaker)
{
    Steinberg::PFactoryInfo info;
    ASSERT_EQ (factory->getFactoryInfo (&info), Steinberg::kResultOk);

    // Each value has to match exactly; the flags, for instance, may hold nothing besides kUnicode.
    EXPECT_STREQ (info.vendor, "Zendrik");
    EXPECT_STREQ (info.email, "");
    EXPECT_EQ (info.flags, Steinberg::PFactoryInfo::kUnicode);
}

TEST_F (Factory, OffersTheProcessorAndItsController)
{
    // Listed in factory order, the processor at index 0 and the controller at index 1. An id is
    // four 32-bit words, and bigEndianInt packs four characters with the first as the highest
    // byte, so "Zndk" gives 0x5A6E646B. The two ids differ only in their second word.
    const std::pair<const char*, Steinberg::FUID> classes[] {
        { "Audio Module Class",
          { 0xABCDEF01, 0x9182FAEB, juce::ByteOrder::bigEndianInt ("Zndk"), juce::ByteOrder::bigEndianInt ("Qvrx") } },
        { "Component Controller Class",
          { 0xABCDEF01, 0x1234ABCD, juce::ByteOrder::bigEndianInt ("Zndk"), juce::ByteOrder::bigEndianInt ("Qvrx") } }
    };

    for (int index = 0; const auto& [category, id] : classes)
    {
        Steinberg::PClassInfo2 info;
        ASSERT_EQ (factory->getClassInfo2 (index++, &info), Steinberg::kResultOk);

        // The record holds the id as 16 raw bytes, which are turned back into a FUID so that both
        // sides compare as the same type.
        EXPECT_TRUE (Steinberg::FUID::fromTUID (info.cid) == id) << category;
        EXPECT_STREQ (info.category, category);
        EXPECT_STREQ (info.name, "Q570 KVT Tape");
        EXPECT_STREQ (info.vendor, "Zendrik");
        EXPECT_STREQ (info.version, "1.1.0");
        EXPECT_STREQ (info.subCategories, "Fx|Delay|Distortion|Dynamics|Mastering");
        EXPECT_EQ (info.cardinality, Steinberg::PClassInfo::kManyInstances);
        EXPECT_EQ (info.classFlags, 0U);
    }
}

TEST (Bundle, ShowsTheHostItsParameters)
{
    host::HostedPlugin plugin { host::getBuiltBundle() };
    auto& instance = plugin.getInstance();
    // Fatal, because the loop below dereferences one parameter for each row. It also catches a
    // parameter that the table does not list.
    ASSERT_EQ (instance.getParameters().size(), std::ssize (expectedParameters));

    for (int index = 0; const auto& expected : expectedParameters)
    {
        SCOPED_TRACE (expected.name);
        const auto& parameter = *instance.getHostedParameter (index++);

        EXPECT_EQ (host::nameOf (parameter), expected.name);
        EXPECT_EQ (parameter.getParameterID(), vst3IdOf (expected.id));
        EXPECT_EQ (host::textOf (parameter, 0.0f), expected.lowest);
        EXPECT_EQ (host::textOf (parameter, 1.0f), expected.highest);
        // The default and the current value are checked apart, since a new instance could start
        // somewhere other than its declared default.
        EXPECT_EQ (host::textOf (parameter, parameter.getDefaultValue()), expected.initial);
        EXPECT_EQ (host::textOf (parameter, parameter.getValue()), expected.initial);
        // A continuous parameter reports JUCE's default step count and not 0, so "Wow", with 0 in
        // the table, expects that default, while "Stage Focus" expects 3.
        EXPECT_EQ (parameter.getNumSteps(),
                   expected.steps > 0 ? expected.steps : juce::AudioProcessor::getDefaultNumParameterSteps());
        EXPECT_EQ (parameter.isDiscrete(), expected.steps > 0);
        EXPECT_EQ (parameter.getLabel(), "");
        EXPECT_TRUE (parameter.isAutomatable());
    }

    // Compares addresses: the parameter that the host is told is the bypass has to be the very one
    // found by that name.
    EXPECT_EQ (instance.getBypassParameter(), &plugin.getParameter ("Bypass"));
}

TEST (Bundle, IsAMonoOrStereoEffectWithoutMidi)
{
    host::HostedPlugin plugin { host::getBuiltBundle() };
    auto& instance = plugin.getInstance();
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto surround = juce::AudioChannelSet::create5point1();

    // A new instance starts in stereo. The layouts below pair an input set with an output set, and
    // only mono to mono and stereo to stereo may be accepted.
    EXPECT_EQ (instance.getMainBusNumInputChannels(), 2);
    EXPECT_TRUE (instance.checkBusesLayoutSupported ({ { mono }, { mono } }));
    EXPECT_TRUE (instance.checkBusesLayoutSupported ({ { stereo }, { stereo } }));
    EXPECT_FALSE (instance.checkBusesLayoutSupported ({ { mono }, { stereo } }));
    EXPECT_FALSE (instance.checkBusesLayoutSupported ({ { stereo }, { mono } }));
    EXPECT_FALSE (instance.checkBusesLayoutSupported ({ { surround }, { surround } }));

    EXPECT_TRUE (instance.supportsDoublePrecisionProcessing());
    EXPECT_FALSE (instance.acceptsMidi() || instance.producesMidi());
}

TEST (Bundle, NamesItsOneProgramAfterThePreset)
{
    // getExtensions calls back the visit method that fits the plug-in's format. A failed assertion
    // in it leaves only the callback, and programName then stays empty, so the final comparison
    // fails as well.
    struct Enquiry final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            const Steinberg::FUnknownPtr<Steinberg::Vst::IUnitInfo> units { client.getIComponentPtr() };
            ASSERT_TRUE (units);
            ASSERT_EQ (units->getProgramListCount(), 1);

            Steinberg::Vst::ProgramListInfo list {};
            Steinberg::Vst::String128 name {};
            ASSERT_EQ (units->getProgramListInfo (0, list), Steinberg::kResultOk);
            ASSERT_EQ (list.programCount, 1);
            // Programs are looked up by the list's id, which need not equal its index, so the
            // list's record has to be fetched first.
            ASSERT_EQ (units->getProgramName (list.id, 0, name), Steinberg::kResultOk);
            // VST3 strings are arrays of 16-bit characters; the cast only changes the element type
            // to the one JUCE uses for UTF-16.
            programName = juce::String (
                juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (name)));
        }

        juce::String programName;
    };

    host::HostedPlugin plugin { host::getBuiltBundle() };
    Enquiry enquiry;
    plugin.getInstance().getExtensions (enquiry);
    EXPECT_EQ (enquiry.programName, "Default");
}

} // namespace q570::test
