#pragma once

#include "dsp/machine/TapeMachine.h"
#include "dsp/saturation/DualSaturator.h"
#include "dsp/stages/BandWidthLimiter.h"
#include "dsp/stages/BiasShelves.h"
#include "dsp/stages/DelayStage.h"
#include "dsp/stages/DynamicEq.h"
#include "dsp/stages/HeadBump.h"
#include "dsp/stages/HissStage.h"
#include "dsp/stages/LoFiStage.h"
#include "dsp/stages/LowEndStage.h"
#include "dsp/stages/ModulationStage.h"
#include "dsp/stages/ParallelSaturation.h"
#include "dsp/stages/TapeTrims.h"
#include "dsp/stages/ToneShelves.h"
#include "dsp/stages/WidthStage.h"
#include "dsp/util/BlockDelayLine.h"
#include "dsp/util/DryWetStage.h"
#include "dsp/voicing/LevelVoicing.h"

namespace q570
{

/** The whole sound of the plug-in: it owns the stages, voices them by the signal's level and runs them in order.

    Prepare it, set every control, then `start` it. Only the audio thread may touch it while audio runs.
*/
class Engine
{
public:
    /** Is shown the signal after the input gain and the pre-position shelves. */
    using InputTap = std::function<void (const juce::AudioBuffer<double>&)>;

    explicit Engine (RandomSource);

    void prepare (const juce::dsp::ProcessSpec&);

    /** Applies a selection with its loudest voicing, and leaves nothing still gliding to its setting. */
    void start (TapeSelection) noexcept;

    /** Blocks have gone by unprocessed, so what the delays hold must not be heard. */
    void interrupt() noexcept;

    void applyTapeSelection (TapeSelection) noexcept;
    TapeSelection getAppliedSelection() const noexcept { return applied; }

    void setInputGain (float decibels) noexcept;
    void setOutputGain (float decibels) noexcept;
    void setMix (float percent) noexcept { mainDryWet.setDryAmount (1.0f - percent / 100.0f); }
    void setPolarityFlipped (bool flipped) noexcept { polarityFlipped = flipped; }

    ToneShelves& getShelves() noexcept { return shelves; }
    LoFiStage& getLoFi() noexcept { return loFi; }
    BiasShelves& getLowBias() noexcept { return lowBiasShelves; }
    BiasShelves& getHighBias() noexcept { return highBiasShelves; }
    ModulationStage& getModulation() noexcept { return modulation; }
    DelayStage& getDelay() noexcept { return delay; }
    WidthStage& getWidth() noexcept { return width; }
    HissStage& getHiss() noexcept { return hiss; }

    /** To follow a change of the low bias. */
    void updateHeadBump() noexcept;

    /** To follow a change of what scales a slot: wow, flutter, lo-fi, the high bias, the stage focus or centring. */
    void resendScaledSlots() noexcept;

    void setVoicingSlot (VoicingSlot, float value) noexcept;
    float getVoicingSlot (VoicingSlot slot) const noexcept { return slots[slot]; }

    /** Writes the tape machine's default settings, all but the harmonics, which are the voicing's. */
    void resetTapeMachine() noexcept;

    double getGainMeter (int band) const noexcept { return bands.getGainMeter (band); }
    void resetGainMeters() noexcept { bands.resetGainMeters(); }
    float getBWLimiterGainReduction() const noexcept { return limiter.getBWLimiterGainReduction(); }

    /** The block has the prepared number of channels, and from one sample to the prepared number. */
    void processMainChain (juce::AudioBuffer<double>&, const InputTap& = {}) noexcept;

private:
    void processWet (juce::AudioBuffer<double>&, const InputTap&) noexcept;
    void processTape (juce::AudioBuffer<double>&) noexcept;
    void processThru (juce::AudioBuffer<double>&) noexcept;
    void processCrosstalk (juce::AudioBuffer<double>&) noexcept;
    void processLimiter (juce::AudioBuffer<double>&) noexcept;
    void processLowBiasAndHeadBump (juce::AudioBuffer<double>&) noexcept;
    void processSpeedAndToneShelves (juce::AudioBuffer<double>&) noexcept;
    void updateHarmonics() noexcept;
    bool isOn (VoicingSlot slot) const noexcept { return slots[slot] != 0.0f; }

    stk::DSPContext dspContext;
    TapeSelection applied;
    LevelVoicing voicing;
    VoicingTable slots = initialVoicingSlots;

    GainRamp inputGain, outputGain;
    ToneShelves shelves;
    BlockDelayLine thruDelay;
    TapeTrims trims;
    LoFiStage loFi;
    DynamicEq bands;
    BiasShelves highBiasShelves { BiasShelves::End::high }, lowBiasShelves { BiasShelves::End::low };
    TapeMachine tapeMachine;
    ModulationStage modulation;
    DelayStage delay { dspContext };
    ParallelSaturation parallelSaturation { dspContext };
    LowEndStage lowEnd { dspContext };
    HeadBump headBump;
    DualSaturator dualSaturator { dspContext };
    MultiModeFilter midDipFilter { FilterType::peak };
    WidthStage width;
    BandWidthLimiter limiter;
    HissStage hiss;
    DryWetStage mainDryWet;
    bool polarityFlipped = false;
};

} // namespace q570
