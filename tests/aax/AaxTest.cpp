// The AAX wrapper builds only for Windows and with its SDK. These tests take its place: they see the
// definitions that it would see, and treat the processor as it would.

#include "core/PluginProcessor.h"
#include "editor/panels/VersionWindowGui.h"
#include "tests/support/signals/Measurements.h"

#include <gmock/gmock.h>

// The factory that JUCE's plug-in wrappers call for a new processor. It is declared outside the
// namespace because its definition is global.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace q570::test
{
namespace
{
std::unique_ptr<juce::AudioProcessor> createAaxInstance()
{
    // The processor's constructor takes its wrapper type from this setting, so it has to be made
    // before the factory runs. It is undone afterwards, so that processors created later do not
    // pass for AAX.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    std::unique_ptr<juce::AudioProcessor> instance { createPluginFilter() };
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    return instance;
}

PluginProcessor& processorOf (juce::AudioProcessor& instance)
{
    // A cast to a reference throws if the type is wrong, where a pointer would be null.
    return dynamic_cast<PluginProcessor&> (instance);
}

/** AAX is single precision throughout, and its blocks hold up to 1024 samples. */
Signal play (juce::AudioProcessor& instance, const Signal& input)
{
    constexpr int blockSize = 1024;

    // The precision has to be settled before prepareToPlay, which may prepare for one precision
    // only.
    instance.setProcessingPrecision (juce::AudioProcessor::singlePrecision);
    instance.setPlayConfigDetails (input.getNumChannels(), input.getNumChannels(), 48000.0, blockSize);
    instance.prepareToPlay (48000.0, blockSize);

    return processInBlocks (input, blockSize,
                            [&] (Signal& block)
                            {
                                // The signals of the tests are in double precision, so each block
                                // is narrowed, processed and widened again. The last copy keeps
                                // the block's storage instead of allocating.
                                juce::AudioBuffer<float> samples;
                                juce::MidiBuffer midi;
                                samples.makeCopyOf (block);
                                instance.processBlock (samples, midi);
                                block.makeCopyOf (samples, true);
                            });
}
} // namespace

TEST (Aax, IsDescribedByTheBuild)
{
    // The identifier is defined without quotes, unlike the names below it, and has to be made a
    // string first.
    EXPECT_STREQ (JUCE_STRINGIFY (JucePlugin_AAXIdentifier), "com.Zendrik.Q570KVTTape");
    EXPECT_STREQ (JucePlugin_Manufacturer, "Zendrik");
    EXPECT_STREQ (JucePlugin_Name, "Q570 KVT Tape");
    EXPECT_STREQ (JucePlugin_Desc, "Q570 KVT Tape");
    EXPECT_EQ (JucePlugin_VersionCode, 0x10100);
    EXPECT_EQ (JucePlugin_AAXCategory, 0x2052);
    // A four-character code is a number with its first letter in the highest byte, hence the
    // big-endian reading.
    EXPECT_EQ (JucePlugin_AAXManufacturerCode, juce::ByteOrder::bigEndianInt ("Zndk"));
    EXPECT_EQ (JucePlugin_AAXProductId, juce::ByteOrder::bigEndianInt ("Qvrx"));
}

TEST (Aax, AnInstanceSoundsAsTheStateOfAnotherSays)
{
    const auto saved = createAaxInstance();
    auto& parameters = processorOf (*saved).getState().getValueTreeState();
    parameters.getParameter (keys::output)->setValueNotifyingHost (0.0f); // -18 dB

    juce::MemoryBlock chunk;
    saved->getStateInformation (chunk);

    for (const auto numChannels : { 1, 2 })
    {
        // Mono and stereo each get a new instance, so nothing carries over from the other layout.
        const auto restored = createAaxInstance();
        restored->setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));

        const auto input = sine (1000.0, 0.1, 48000.0, 48000, numChannels);
        // Against an instance with default settings, only the restored output level may make a
        // difference. The second comparison is with the input itself, and its wider tolerance
        // leaves room for what the processing does to the level.
        EXPECT_NEAR (rmsDb (play (*restored, input)), rmsDb (play (*createAaxInstance(), input)) - 18.0, 0.1);
        EXPECT_NEAR (rmsDb (play (*restored, input)), rmsDb (input) - 18.0, 3.0);
    }
}

TEST (Aax, TheAboutWindowNamesTheFormat)
{
    const auto instance = createAaxInstance();

    // The only thing that makes this instance an AAX one is the wrapper type set at its creation,
    // and the text has to reflect it.
    EXPECT_THAT (VersionWindowGui { processorOf (*instance) }.getText().toStdString(),
                 testing::HasSubstr ("AAX plug-in for"));
}

} // namespace q570::test
