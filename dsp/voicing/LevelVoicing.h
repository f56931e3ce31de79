#pragma once

#include "dsp/util/Kernel.h"
#include "dsp/util/LevelWindow.h"
#include "dsp/voicing/VoicingTables.h"

#include <juce_dsp/juce_dsp.h>

#include <cstdint>

namespace q570
{

/** Follows the signal's running level and chooses the voicing slots' values for it from one machine's tables.

    The level is measured over frames of the prepared maximum block size, whatever the sizes of the blocks that
    arrive, so that a host's blocks change neither the window's span nor what a burst reads.
*/
class LevelVoicing
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    /** The level starts again from 0 dBFS, and the next update sends every slot. */
    void select (TapeFormula, TapeSpeed) noexcept;

    /** Calls `setVoicingSlot (slot, value)` for every slot of the table at which the voicing starts. */
    template <typename Receiver>
    void sendLoudestTable (Receiver&& setVoicingSlot) const noexcept
    {
        send ({ set->tables.front(), set->tables.front(), 0.0f, true }, set->tables.front(), setVoicingSlot);
    }

    /** Measures a block and calls `setVoicingSlot (slot, value)` in ascending order of slots. Between two level
        points it leaves out the slots on which their tables agree and that already hold their value in `held`. */
    template <typename Receiver>
    void updateLevelVoicing (const juce::AudioBuffer<double>& block,
                             const VoicingTable& held,
                             Receiver&& setVoicingSlot) noexcept
    {
        send (follow (block), held, setVoicingSlot);
    }

private:
    struct Blend
    {
        const VoicingTable& louder;
        const VoicingTable& quieter;
        float shareOfLouder;
        bool everySlot;
    };

    Blend follow (const juce::AudioBuffer<double>&) noexcept;
    float measure (const juce::AudioBuffer<double>&) noexcept;
    float frameLevelDb() const noexcept;

    /** Works out every slot's value in one loop, which vectorises, and then calls for only those that are due: most
        blocks send a few slots of the 81. No receiver changes a slot other than the one it is given, so the values
        held further up are the same before the calls as between them. */
    template <typename Receiver>
    static void send (const Blend& blend, const VoicingTable& held, Receiver& setVoicingSlot) noexcept
    {
        std::array<float, numVoicingSlots> values;
        std::array<std::int32_t, numVoicingSlots> due;
        const std::int32_t everySlot = blend.everySlot;

        runExactKernel (
            [&]
            {
                for (size_t i = 0; i < values.size(); ++i)
                {
                    const auto difference = blend.louder.values[i] - blend.quieter.values[i];
                    values[i] = blend.quieter.values[i] + difference * blend.shareOfLouder;
                    due[i] =
                        everySlot | std::int32_t { difference != 0.0f } | std::int32_t { values[i] != held.values[i] };
                }
            });

        for (size_t i = 0; i < values.size(); ++i)
            if (due[i] != 0)
                setVoicingSlot (static_cast<VoicingSlot> (i), values[i]);
    }

    const VoicingSet* set = &tapeVoicingTables.formula900At15;
    LevelWindow levelWindow;
    std::array<double, 2> frameSquares {};
    int frameLength = 1, frameFilled = 0, numChannels = 1;
    bool firstPass = true;
};

} // namespace q570
