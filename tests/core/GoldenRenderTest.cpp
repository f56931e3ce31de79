#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

// These renders hold the fast code to one sound. Those at full blocks were made with plain, exact arithmetic, and
// those at small blocks, where the work of each block weighs most, with code that nulled against them.
// After a change that is meant to be heard, run the tests with Q570_WRITE_GOLDEN=1.

namespace
{
struct Render
{
    std::string name;
    Settings settings;
    double rmsDb;
    Format format {};

    friend std::ostream& operator<< (std::ostream& stream, const Render& render) { return stream << render.name; }
};

std::vector<Render> listRenders()
{
    const Settings everything { { Param::input, 3 },          { Param::output, -2 },      { Param::lowShelfGain, 4 },
                                { Param::highShelfGain, -3 }, { Param::biasLo, -2 },      { Param::biasHi, 6 },
                                { Param::loFiOn, 1 },         { Param::loFiRange, 2 },    { Param::wow, 60 },
                                { Param::flutter, 70 },       { Param::dlyOn, 1 },        { Param::dlySpeed, 1 },
                                { Param::dlyFeedback, 60 },   { Param::dlyOffset, 1.5f }, { Param::dlyLowPass, 4000 },
                                { Param::dlyHighPass, 120 },  { Param::hiss, 90 },        { Param::stageFocus, 1 } };
    const Settings flanged { { Param::modulationMode, 0 }, { Param::flange, 1 }, { Param::shelfPosition, 1 } };

    std::vector<Render> renders { { "mono", machines[2].settings, -18.0, { 44100.0, 512, 1 } },
                                  { "small-blocks", {}, -18.0, { 48000.0, 32, 2 } },
                                  { "everything", machines[3].settings + everything, -18.0 },
                                  { "everything-flanged", everything + flanged, -18.0, { 96000.0, 1024, 2 } },
                                  { "overloaded", machines[2].settings, -2.0 },
                                  { "thru", thru + everything, -10.0 },
                                  { "blocks-of-32", machines[3].settings + everything, -18.0, { 48000.0, 32, 2 } },
                                  { "blocks-of-64", {}, -18.0, { 48000.0, 64, 2 } },
                                  { "hot-blocks-of-64", machines[2].settings, -13.0, { 44100.0, 64, 2 } } };

    for (const auto& machine : machines)
    {
        renders.push_back ({ machine.name + std::string ("-quiet"), machine.settings, -36.0 });
        renders.push_back ({ machine.name + std::string ("-hot"), machine.settings, -13.0 });
    }

    return renders;
}

/** A sample here and there measures a null as well as all of them do, and keeps the files small. */
Signal thinOut (const Signal& signal)
{
    constexpr int stride = 23;
    Signal thinned (signal.getNumChannels(), signal.getNumSamples() / stride);

    for (int channel = 0; channel < thinned.getNumChannels(); ++channel)
        for (int i = 0; i < thinned.getNumSamples(); ++i)
            thinned.setSample (channel, i, signal.getSample (channel, i * stride));

    return thinned;
}

/** The file holds little-endian floats, one channel after the other. */
void write (const juce::File& file, const Signal& signal)
{
    juce::MemoryOutputStream bytes;

    for (int channel = 0; channel < signal.getNumChannels(); ++channel)
        for (const auto sample : toVector (signal, channel))
            bytes.writeFloat (static_cast<float> (sample));

    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getDataSize()));
}

Signal read (const juce::File& file, int numChannels)
{
    juce::FileInputStream bytes (file);
    Signal signal (numChannels, static_cast<int> (file.getSize()) / 4 / numChannels);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < signal.getNumSamples(); ++i)
            signal.setSample (channel, i, bytes.readFloat());

    return signal;
}

class GoldenRender : public testing::TestWithParam<Render>
{
};
} // namespace

TEST_P (GoldenRender, NullsToMinus80Decibels)
{
    const auto& [name, settings, level, format] = GetParam();
    const auto file = juce::File (Q570_GOLDEN_RENDERS).getChildFile (name + ".f32");
    const auto output =
        thinOut (Track (settings, format).render (swellingNoise (level, 8.0, 96000, format.numChannels)));

    if (std::getenv ("Q570_WRITE_GOLDEN") != nullptr)
        write (file, output);

    const auto depth = nullDepthDb (output, read (file, format.numChannels));
    RecordProperty ("nullDepthDb", std::to_string (depth));
    EXPECT_LT (depth, -80.0);
}

INSTANTIATE_TEST_SUITE_P (SeededNoise, GoldenRender, testing::ValuesIn (listRenders()));

} // namespace q570::test
