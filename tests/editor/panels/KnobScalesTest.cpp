/*
 * Checks that the scales printed round the knobs agree with the frames the knobs draw. A Python
 * script supplies the tick angles and the open editor supplies the knobs. The two are matched by
 * parameter name, and each tick is compared with the angle of the frame shown at its value. Names
 * are checked both ways, so neither a knob without a scale nor a scale without a knob goes
 * unnoticed.
 */
#include "tests/editor/support/OpenEditor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace q570::test
{
namespace
{
/** What tools/art prints round the knobs: a tick's angle for each value that has one, by parameter name. */
struct PrintedScales
{
    // The pointer turns this far to either side of the middle, so the whole turn is twice this. It
    // stays 0 when the script gives nothing, which the test takes as failure.
    double sweepDegrees = 0.0;
    std::map<juce::String, std::map<double, double>> ticks;
};

PrintedScales readPrintedScales()
{
    juce::ChildProcess python;
    PrintedScales scales;

    if (! python.start (juce::StringArray { "python3", Q570_ART_TOOLS "/knob_scales.py" }))
        return scales;

    for (const auto& line : juce::StringArray::fromLines (python.readAllProcessOutput()))
    {
        // Lines are separated by tabs: either the word sweep and an angle, or a parameter's name,
        // a value and its tick's angle. Lines with another number of fields are ignored.
        const auto fields = juce::StringArray::fromTokens (line, "\t", {});

        if (fields.size() == 2 && fields[0] == "sweep")
            scales.sweepDegrees = fields[1].getDoubleValue();
        else if (fields.size() == 3)
            scales.ticks[fields[0]][fields[1].getDoubleValue()] = fields[2].getDoubleValue();
    }

    return scales;
}

// Walks the whole tree, depth first, and gathers the sliders that turn. Those with empty bounds
// and those in the selector and stepped modes are left out, but their children are still searched.
void collectKnobs (const juce::Component& parent, std::vector<MSlider*>& knobs)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* slider = dynamic_cast<MSlider*> (child); slider != nullptr && ! slider->getBounds().isEmpty()
                                                           && slider->laf.getMode() != MSlider::Mode::selector
                                                           && slider->laf.getMode() != MSlider::Mode::stepped)
            knobs.push_back (slider);

        collectKnobs (*child, knobs);
    }
}
} // namespace

TEST (KnobScales, EachPrintedTickLiesWhereThePointerStandsAtItsValue)
{
    OpenEditor open (bothSections);
    const auto printed = readPrintedScales();
    ASSERT_GT (printed.sweepDegrees, 0.0) << "tools/art printed no scales";

    std::vector<MSlider*> knobs;
    collectKnobs (*open.editor, knobs);
    std::set<juce::String> shownNames;

    for (auto* knob : knobs)
    {
        // A slider's component name is its parameter's ID, while the printed scales go by the
        // parameter's display name, fetched below.
        const auto* parameter = open.state.getValueTreeState().getParameter (knob->getName());

        // A lever is a switch, and its positions are words.
        if (parameter == nullptr || dynamic_cast<const juce::AudioParameterBool*> (parameter) != nullptr)
            continue;

        const auto name = parameter->getName (100);
        shownNames.insert (name);

        const auto found = printed.ticks.find (name);
        ASSERT_NE (found, printed.ticks.end()) << name << " has no printed scale";

        const auto lastFrame = knob->laf.getFrameCount() - 1;
        // Guards the division: a strip of one frame has no angle between frames.
        ASSERT_GT (lastFrame, 0) << name;
        const auto degreesPerFrame = 2.0 * printed.sweepDegrees / lastFrame;

        for (const auto& [value, tickDegrees] : found->second)
        {
            // Frame 0 stands at minus the sweep and the last frame at plus the sweep. With a sweep
            // of 150 and 101 frames, say, a frame is 3 degrees and frame 50 points to 0.
            const auto pointerDegrees = knob->laf.frameShowing (value) * degreesPerFrame - printed.sweepDegrees;
            // The pointer can only stand on whole frames, so half a frame is the best it can
            // promise. The small extra covers floating-point error.
            EXPECT_NEAR (pointerDegrees, tickDegrees, degreesPerFrame / 2 + 1e-3) << name << " at " << value;
        }
    }

    for (const auto& [name, ticks] : printed.ticks)
        EXPECT_TRUE (shownNames.contains (name)) << "a scale is printed for " << name << ", which has no knob";
}

} // namespace q570::test
