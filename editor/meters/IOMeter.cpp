#include "editor/meters/IOMeter.h"

#include "core/PluginProcessor.h"
#include "core/ProcessWideFlags.h"
#include "core/meters/MeterFloor.h"
#include "core/state/StoredToggle.h"
#include "editor/DesignGrid.h"
#include "editor/Fonts.h"
#include "editor/Repainting.h"

namespace q570
{
namespace
{
constexpr int tickMs = 30, inputHoldMs = 1000, outputHoldMs = 800;

/** Makes a sine read as its peak. */
constexpr auto calibrationDb = 3.0f;
constexpr auto ceilingDb = 12.0f;

constexpr auto glowThresholdDb = -55.0f, fullGlowDb = 10.0f;
constexpr auto fontHeightInMeter = 0.13f, fontWidthScale = 0.8f;

MeterLevelSource averageLevel (PluginProcessor& processor, MeterDirection direction, int channel)
{
    return [&processor, direction, channel]
    { return processor.getMeters().takeAverageMeterLevel (direction, channel); };
}
} // namespace

IOMeter::IOMeter (PluginProcessor& owner, int channelIndex)
    : IOMeter (owner,
               averageLevel (owner, MeterDirection::input, channelIndex),
               averageLevel (owner, MeterDirection::output, channelIndex),
               channelIndex)
{
}

IOMeter::IOMeter (PluginProcessor& owner, MeterLevelSource inputLevel, MeterLevelSource outputLevel, int channelIndex)
    : timer (*this, tickMs, [this] { update(); }),
      processor (owner),
      input {
          std::move (inputLevel), { *this, artwork::blackNeedle }, { inputHoldMs, tickMs }, layout::meter::inputReadout
      },
      output {
          std::move (outputLevel), { *this, artwork::redNeedle }, { outputHoldMs, tickMs }, layout::meter::outputReadout
      },
      overloadMidImage (*this, channelIndex == 0 ? artwork::leftOverloadMid : artwork::rightOverloadMid),
      overloadHighImage (*this, channelIndex == 0 ? artwork::leftOverloadHigh : artwork::rightOverloadHigh)
{
    // A missing setting counts as on, but a stored 0 as off.
    const auto stored = processor.getPresets().readSetting (keys::inputMeterTap);
    inputMeterTap = fromStoredToggle (stored, static_cast<int> (stored) != 0);

    inputTapButton.setToggleState (inputMeterTap, juce::dontSendNotification);
    inputTapButton.onClick = [this] { storeInputTap(); };
    addAndMakeVisible (inputTapButton);
}

void IOMeter::pairWith (IOMeter& other)
{
    otherMeterButton = &other.inputTapButton;
    other.otherMeterButton = &inputTapButton;
}

void IOMeter::storeInputTap()
{
    const auto isOn = inputTapButton.getToggleState();

    processor.getState().setStateValue (toStoredToggle (isOn), keys::inputMeterTap);
    processor.getPresets().writeSettingToAllPresets (toStoredToggle (isOn), keys::inputMeterTap);
    inputMeterTap = isOn;
    processor.hostNotifyRequest = true;

    if (otherMeterButton != nullptr)
        otherMeterButton->setToggleState (isOn, juce::dontSendNotification);
}

void IOMeter::update()
{
    // The processor keeps the loudest average until it is read, and while no meter showed it that may be from long
    // ago: the first average after a prepare, pulled up by a history of 0 dB, outlasts any silence. Until the next
    // block comes, a read gives that same value again, which the meter takes for its floor.
    if (std::exchange (areReadingsStale, false))
        for (auto* indicator : { &input, &output })
            indicator->staleDb = indicator->source();

    const auto inputLevelDb = update (input);
    update (output);
    // Drawn with one of 256 opacities, the glow looks the same until it reaches another.
    setAndRepaint (*this, glowAlpha, juce::Colours::black.withAlpha (readGlow (inputLevelDb)).getAlpha());
}

float IOMeter::update (Indicator& indicator)
{
    const DesignGrid grid (*this, layout::meter::section);
    auto sourceDb = indicator.source();

    if (sourceDb == indicator.staleDb)
        sourceDb = meterFloor;
    else
        indicator.staleDb.reset();

    // The floor stands for every level at or below it, which the needle shows at the end of its scale.
    const auto calibratedDb = sourceDb <= meterFloor ? meterFloor : std::max (sourceDb + calibrationDb, meterFloor);
    const auto levelDb = std::min (calibratedDb, ceilingDb);

    const auto needleArea = grid.areaOf (layout::meter::needleArea);
    const auto shownBefore = indicator.needleImage.getVisibleArea (needleArea, indicator.needle.getFrame());

    // Only where the needle was and where it goes: most of a frame is clear.
    if (indicator.needle.swingTowards (levelDb))
        repaint (shownBefore.getUnion (indicator.needleImage.getVisibleArea (needleArea, indicator.needle.getFrame()))
                     .getSmallestIntegerContainer()
                     .expanded (1)
                     .getIntersection (grid.pixelsUnder (layout::meter::needleArea)));

    if (indicator.readout.update (levelDb, calibratedDb > ceilingDb))
        repaint (grid.pixelsUnder (indicator.readoutArea));

    return levelDb;
}

float IOMeter::readGlow (float inputLevelDb) const
{
    if (processor.getRouter().isOn (Param::tapeMode) || ! processor.isPlaying() || inputLevelDb < glowThresholdDb)
        return 0.0f;

    auto sumDb = 0.0f;

    for (int band = 0; band < numBands; ++band)
        sumDb += std::abs (processor.getEngineReadings().getGainMeter (band));

    return std::min (sumDb, fullGlowDb) / fullGlowDb;
}

void IOMeter::paint (juce::Graphics& g)
{
    const DesignGrid grid (*this, layout::meter::section);

    for (auto* indicator : { &output, &input })
        indicator->needleImage.draw (g, grid.areaOf (layout::meter::needleArea), indicator->needle.getFrame());

    g.setFont (editorFont (fontHeightInMeter * static_cast<float> (getHeight())).withHorizontalScale (fontWidthScale));

    for (const auto* indicator : { &input, &output })
    {
        g.setColour (indicator->readout.getColour());
        g.drawFittedText (indicator->readout.getText(), grid.boundsOf (indicator->readoutArea),
                          juce::Justification::centred, 1);
    }

    for (auto* glow : { &overloadMidImage, &overloadHighImage })
        glow->draw (g, getLocalBounds().toFloat(), 0, glowAlpha / 255.0f);
}

void IOMeter::resized()
{
    DesignGrid (*this, layout::meter::section).place (inputTapButton, layout::meter::inputTapButton);
}

} // namespace q570
