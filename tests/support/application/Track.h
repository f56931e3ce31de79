#pragma once

#include "core/PluginProcessor.h"
#include "tests/support/signals/Signals.h"

namespace q570::test
{

/** Parameters with values in their own units. */
using Settings = std::vector<std::pair<Param, float>>;

Settings operator+ (Settings, const Settings&);

struct Format
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    int numChannels = 2;
};

/** A host's track with the processor on it, set up and prepared. Tracks that are set up alike sound exactly alike. */
class Track final : private juce::AudioPlayHead
{
public:
    explicit Track (const Settings& = {}, Format = {});

    void set (Param, float value);
    void set (const Settings&);
    void prepare (Format);

    /** Plays a signal through the processor in blocks of the prepared size. */
    Signal render (Signal);
    Processing asProcessing();

    /** Plays silence until a change of tape selection has faded out, switched and faded back in. */
    void finishFade();

    Format format;
    std::atomic<bool> playing { true };
    PluginProcessor processor { 570 };

private:
    juce::Optional<PositionInfo> getPosition() const override;
};

struct Machine
{
    const char* name;
    Settings settings;
};

inline const std::array<Machine, 4> machines { {
    { "900-15", {} },
    { "900-30", { { Param::tapeSpeed, 1.0f } } },
    { "456-15", { { Param::tapeFormula, 1.0f } } },
    { "456-30", { { Param::tapeFormula, 1.0f }, { Param::tapeSpeed, 1.0f } } },
} };

inline const Settings thru { { Param::tapeMode, 1.0f } };
inline const Settings steadyTape { { Param::modulationOn, 0.0f } };

} // namespace q570::test
