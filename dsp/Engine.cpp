/*
 * Runs audio through a tape chain or a shorter thru chain, between a shared input stage and output
 * gain, with the dry signal mixed in around both. Call `prepare` first, then `start`, which picks
 * the tape and fills the units, then `processMainChain` for each block. Control values travel as
 * voicing slots: `setVoicingSlot` keeps each one in `slots` and passes it to its unit, while some
 * on/off slots are read by the chain as it runs. The tape chain also lets the block's own level
 * send new slots halfway through.
 */
#include "dsp/Engine.h"

#include "dsp/util/Buffers.h"
#include "dsp/util/Levels.h"

namespace q570
{

// Members are built in the order of their declaration, so that order, not this list's, decides
// which unit forks first.
Engine::Engine (RandomSource random)
    : loFi (random.fork()),
      tapeMachine (random.fork()),
      modulation (random.fork()),
      hiss (dspContext, random.fork())
{
}

void Engine::prepare (const juce::dsp::ProcessSpec& spec)
{
    dspContext.setSampleRate (spec.sampleRate);
    voicing.prepare (spec);
    mainDryWet.prepare (spec);
    shelves.prepare (spec);
    thruDelay.prepare (spec);
    // The thru path is delayed by as much as the modulation, so that both chains stay in step.
    thruDelay.setDelaySamples (ModulationStage::getDelaySamples (spec.sampleRate));
    trims.prepare (spec);
    loFi.prepareLoFiFilters (spec);
    bands.prepare (spec);
    highBiasShelves.prepare (spec);
    tapeMachine.prepare (spec);
    modulation.prepare (spec);
    delay.prepare (spec);
    parallelSaturation.prepareParallelSaturation (spec);
    lowEnd.prepareLowEndStage (spec);
    lowBiasShelves.prepare (spec);
    headBump.prepareHeadBump (spec);
    dualSaturator.prepare (spec);
    midDipFilter.prepare (spec, 647.8f, 0.85f);
    midDipFilter.setGain (dbToGain (-1.21f));
    width.prepare (spec);
    limiter.prepareBWLimiter (spec);
    hiss.prepare (spec);
}

void Engine::start (TapeSelection selection) noexcept
{
    applyTapeSelection (selection);
    voicing.sendLoudestTable ([this] (VoicingSlot slot, float value) { setVoicingSlot (slot, value); });

    // Comes last, once the targets are set: the units then begin at their new values instead of
    // gliding there from the old ones.
    [] (auto&... units) {
        (units.skipSmoothing(), ...);
    }(inputGain, shelves, trims, loFi, bands, highBiasShelves, tapeMachine, modulation, delay, parallelSaturation,
      lowBiasShelves, headBump, dualSaturator, midDipFilter, outputGain, mainDryWet);
}

void Engine::interrupt() noexcept
{
    thruDelay.clear();
    modulation.interrupt();
    delay.interrupt();
}

void Engine::applyTapeSelection (TapeSelection selection) noexcept
{
    applied = selection;
    voicing.select (selection.formula, selection.speed);
    trims.select (selection.formula, selection.speed);
    hiss.setFormula (selection.formula);
    hiss.setSpeed (selection.speed);
}

void Engine::setInputGain (float decibels) noexcept
{
    inputGain.setTarget (dbToGain (decibels));
}

void Engine::setOutputGain (float decibels) noexcept
{
    outputGain.setTarget (dbToGain (decibels));
}

void Engine::processMainChain (juce::AudioBuffer<double>& io, const InputTap& inputTap) noexcept
{
    delay.advanceBlend (io.getNumSamples());
    mainDryWet.process (io, [&] (juce::AudioBuffer<double>& block) { processWet (block, inputTap); });

    // After the mix, so that dry and wet flip together and keep their relation to each other.
    if (polarityFlipped)
        invertPolarity (io);
}

void Engine::processWet (juce::AudioBuffer<double>& block, const InputTap& inputTap) noexcept
{
    inputGain.process (block);
    shelves.processAt (ToneShelves::Position::pre, block);

    if (inputTap)
        inputTap (block);

    // Written in both modes, so that a change to thru finds the recent signal already in the
    // delay.
    thruDelay.write (block);

    if (applied.mode == TapeMode::tape)
        processTape (block);
    else
        processThru (block);

    outputGain.process (block);
}

void Engine::processTape (juce::AudioBuffer<double>& block) noexcept
{
    trims.processPreGain (block);
    // Hears the block before `loFi` and the record trim change it, though the bands themselves run
    // after both.
    bands.listenTo (block);
    loFi.process (block);
    trims.processRecordTrim (block);
    bands.process (block);
    // New slots take effect at once for the units below, but `bands` has already run and uses its
    // own from the next block.
    voicing.updateLevelVoicing (block, slots, [this] (VoicingSlot slot, float value) { setVoicingSlot (slot, value); });
    highBiasShelves.process (block);

    if (isOn (VoicingSlot::tapeMachineOn))
        tapeMachine.process (block);

    modulation.process (block);
    delay.process (block);
    processCrosstalk (block);
    processLowBiasAndHeadBump (block);
    dualSaturator.process (block);
    midDipFilter.process (block);
    // The limiter runs further down, so this is the gain reduction that it left after an earlier
    // block.
    width.updateSideGain (limiter.getBWLimiterGainReduction());
    width.processAt (WidthStage::Position::beforeLimiter, block);
    processLimiter (block);
    processSpeedAndToneShelves (block);
    width.processAt (WidthStage::Position::afterShelves, block);
    hiss.process (block);
    trims.processPostGain (block);
}

void Engine::processThru (juce::AudioBuffer<double>& block) noexcept
{
    modulation.interrupt();
    delay.interrupt();

    // The host compensates for the modulation's delay whether or not the tape runs.
    if (modulation.hasLatency())
        thruDelay.read (block);

    // Writes 0 over the tape's threshold, in `slots` as well as in the limiter; the test spares
    // later thru blocks the same call.
    if (isOn (VoicingSlot::limiterThreshold))
        setVoicingSlot (VoicingSlot::limiterThreshold, 0.0f);

    processCrosstalk (block);
    processLimiter (block);
    shelves.processAt (ToneShelves::Position::post, block);
}

void Engine::processCrosstalk (juce::AudioBuffer<double>& block) noexcept
{
    parallelSaturation.processParallelSaturation (block);

    if (isOn (VoicingSlot::lowEndOn) && lowEnd.isAudible())
        lowEnd.processLowEndStage (block);
}

// All of them biquads, which run in fewer passes together than apart.
void Engine::processLowBiasAndHeadBump (juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    lowBiasShelves.addTo (cascade);
    headBump.addHeadBumpTo (cascade);
}

void Engine::processSpeedAndToneShelves (juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    trims.addSpeedShelfTo (cascade);
    shelves.addTo (ToneShelves::Position::post, cascade);
}

void Engine::processLimiter (juce::AudioBuffer<double>& block) noexcept
{
    if (isOn (VoicingSlot::limiterOn))
        limiter.processBWLimiter (block);
}

void Engine::setVoicingSlot (VoicingSlot slot, float value) noexcept
{
    const auto index = static_cast<int> (slot);

    if (! juce::isPositiveAndBelow (index, numVoicingSlots))
        return;

    // Stored before the switch, as `updateHarmonics` and `updateHeadBump` take their values from
    // `slots` and not from `value`.
    slots[slot] = value;

    if (index < numBandSlots)
    {
        // The band slots come first, `slotsPerBand` in a row for each band: index `slotsPerBand +
        // 1` is band 1, slot 1.
        bands.setSlot (index / slotsPerBand, static_cast<BandSlot> (index % slotsPerBand), value);
        return;
    }

    switch (slot)
    {
        case VoicingSlot::wow: modulation.setVoicedWow (value, loFi.isOn()); break;
        case VoicingSlot::flutter: modulation.setVoicedFlutter (value, loFi.isOn()); break;
        case VoicingSlot::parallelSaturationMode: parallelSaturation.setMode (value); break;
        case VoicingSlot::harmonics: updateHarmonics(); break;
        case VoicingSlot::headBumpOn:
        case VoicingSlot::headBumpFrequency:
        case VoicingSlot::headBumpAmount: updateHeadBump(); break;
        case VoicingSlot::limiterThreshold: limiter.setThreshold (value); break;
        case VoicingSlot::limiterRelease: limiter.setRelease (value); break;
        case VoicingSlot::saturatorDrive: dualSaturator.setDrive (value / 100.0f); break;
        case VoicingSlot::width: width.setWidth (value); break;
        case VoicingSlot::widthPosition: width.setPosition (static_cast<WidthStage::Position> (value != 0.0f)); break;
        case VoicingSlot::widthMode: width.setFollowsLimiter (value != 0.0f); break;
        case VoicingSlot::tapeMachineOn:
        case VoicingSlot::lowEndOn:
        case VoicingSlot::limiterOn: break; // The chain reads these itself.
    }
}

// Wow and flutter also depend on whether `loFi` is on, and harmonics on the high bias. Sending the
// stored values again brings the units up to date after such a change.
void Engine::resendScaledSlots() noexcept
{
    for (const auto slot : { VoicingSlot::wow, VoicingSlot::flutter, VoicingSlot::harmonics, VoicingSlot::width })
        setVoicingSlot (slot, slots[slot]);
}

void Engine::updateHeadBump() noexcept
{
    headBump.setOn (isOn (VoicingSlot::headBumpOn));
    headBump.updateHeadBump (slots[VoicingSlot::headBumpFrequency], slots[VoicingSlot::headBumpAmount],
                             lowBiasShelves.getEffectiveBias());
}

void Engine::updateHarmonics() noexcept
{
    // Bias that is off in either direction distorts more.
    const auto misbias = dbToGain (std::abs (highBiasShelves.getEffectiveBias()));
    // A slot of 50 gives 0.5 times the bias factor; a slot of 0 is raised to 0.001 by the clamp
    // below.
    const auto drive = slots[VoicingSlot::harmonics] / 100.0f * misbias;

    tapeMachine.setParameter (Setting::harmonicsDrive, std::clamp (drive, 0.001f, 100.0f));
}

void Engine::resetTapeMachine() noexcept
{
    tapeMachine.applyDefaults();
    // The defaults go first, so that they cannot overwrite the drive that the slot and the bias
    // call for.
    updateHarmonics();
}

} // namespace q570
