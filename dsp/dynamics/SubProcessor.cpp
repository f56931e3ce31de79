#include "dsp/dynamics/SubProcessor.h"

#include "dsp/util/Kernel.h"
#include "dsp/util/Levels.h"
#include "dsp/util/Loops.h"

namespace q570
{

namespace
{
constexpr float sideChainQ = 0.707f;
constexpr double deepestGainChangeDb = -100.0;
constexpr float meterReleaseMs = 600.0f, meterHoldMs = 10.0f;
} // namespace

void SubProcessor::prepare (const juce::dsp::ProcessSpec& spec)
{
    bandFilter.prepare (spec);
    allocateBlock (meanSquares, spec);

    for (auto* filter : { &sideChainLowPass, &sideChainHighPass })
    {
        filter->prepare (spec);
        filter->setQ (sideChainQ);
    }

    compressor.prepare (spec);

    bandGainMeter.setReleaseTime (meterReleaseMs);
    bandGainMeter.setHoldInterval (meterHoldMs);
    bandGainMeter.prepare (spec);
}

void SubProcessor::skipSmoothing() noexcept
{
    bandFilter.skipSmoothing();
    sideChainLowPass.skipSmoothing();
    sideChainHighPass.skipSmoothing();
}

void SubProcessor::setParameter (Setting setting, float value) noexcept
{
    switch (setting)
    {
        case Setting::on: bandFilter.setBypassed (value == 0.0f); break;
        case Setting::frequency: bandFilter.setFrequency (value); break;
        case Setting::q: bandFilter.setQ (value); break;
        case Setting::dynamicMode: addsGainChange = value == 1.0f; break;
        case Setting::threshold: compressor.setThreshold (value); break;
        case Setting::attack: compressor.setAttack (value); break;
        case Setting::release: compressor.setRelease (value); break;
        case Setting::ratio: compressor.setRatio (value); break;
        case Setting::knee: compressor.setKnee (value); break;
        case Setting::sideChainLowPass: sideChainLowPass.setFrequency (value); break;
        case Setting::sideChainHighPass: sideChainHighPass.setFrequency (value); break;
        case Setting::solo: solo = value != 0.0f; break;

        case Setting::gain:
            staticGainDb = value;
            bandFilter.setGain (staticGain (value));
            break;
    }
}

void SubProcessor::process (juce::AudioBuffer<double>& main, const juce::AudioBuffer<double>& key) noexcept
{
    followKey ({ this, 1 }, key);
    FilterCascade cascade (main);
    addTo (cascade, key);
}

void SubProcessor::followKey (std::span<SubProcessor> bands, const juce::AudioBuffer<double>& key) noexcept
{
    for (auto& band : bands)
    {
        band.blockLowPass = &band.sideChainLowPass.beginBlock();
        band.blockHighPass = &band.sideChainHighPass.beginBlock();

        if (band.solo)
        {
            band.soloLowPass = *band.blockLowPass;
            band.soloHighPass = *band.blockHighPass;
        }

        shapeLike (band.meanSquares, key);
    }

    runSideChains (bands, key);

    for (auto& band : bands)
    {
        band.blockLowPass->snapToZero();
        band.blockHighPass->snapToZero();
        band.averageGainChanges (key);
    }
}

void SubProcessor::addTo (FilterCascade& cascade, const juce::AudioBuffer<double>& key) noexcept
{
    if (solo)
    {
        auto& main = cascade.flush();
        copyBlock (main, key);
        processFrames (main, main, soloLowPass, soloHighPass);
    }

    updateGainMeter (cascade.peek());
    bandFilter.setGain (dynamicGain (0), dynamicGain (1));

    if (solo)
        bandFilter.skipBlock();
    else
        bandFilter.addTo (cascade);
}

void SubProcessor::runSideChains (std::span<SubProcessor> bands, const juce::AudioBuffer<double>& key) noexcept
{
#if Q570_GNU_EXTENSIONS
    // On the baseline forms four lanes take two registers, and choosing between them goes through memory, so only the
    // wide forms take two bands in each pass.
    if (hasWideInstructions())
    {
        const auto pairs = bands.first (bands.size() - bands.size() % 2);

        runFusedKernel (
            [&]
            {
                for (size_t first = 0; first < pairs.size(); first += 2)
                    runSideChains (pairs[first], pairs[first + 1], key);
            });

        // A band left over takes a pass of its own in two lanes, which costs half of one in four.
        bands = bands.subspan (pairs.size());
    }
#endif

    for (auto& band : bands)
        band.runSideChain (key);
}

#if Q570_GNU_EXTENSIONS
void SubProcessor::runSideChains (SubProcessor& one, SubProcessor& other, const juce::AudioBuffer<double>& key) noexcept
{
    StereoBiquad::Pair lowPass (*one.blockLowPass, *other.blockLowPass);
    StereoBiquad::Pair highPass (*one.blockHighPass, *other.blockHighPass);
    EnvelopeFollower::Pair detector (one.compressor.getDetector(), other.compressor.getDetector());

    const auto leftIn = samplesOf (key, 0), rightIn = samplesOf (key, rightChannelOf (key));
    const FrameWriter oneOut (one.meanSquares), otherOut (other.meanSquares);

    const MeanSquareRange unset;
    FramePair quietest, loudest;
    joinFrames (quietest, unset.quietest, unset.quietest);
    joinFrames (loudest, unset.loudest, unset.loudest);

    for (size_t i = 0; i < leftIn.size(); ++i)
    {
        FramePair frames { leftIn[i], rightIn[i], leftIn[i], rightIn[i] };
        lowPass.tick (frames);
        highPass.tick (frames);
        detector.tick (frames);
        quietest = frames < quietest ? frames : quietest;
        loudest = loudest < frames ? frames : loudest;
        oneOut.write (i, halfOf (frames, 0));
        otherOut.write (i, halfOf (frames, 1));
    }

    one.keepMeanSquareRanges ({ halfOf (quietest, 0), halfOf (loudest, 0) });
    other.keepMeanSquareRanges ({ halfOf (quietest, 1), halfOf (loudest, 1) });
    lowPass.storeState (*one.blockLowPass, *other.blockLowPass);
    highPass.storeState (*one.blockHighPass, *other.blockHighPass);
    detector.storeState (one.compressor.getDetector(), other.compressor.getDetector());
}
#endif

void SubProcessor::runSideChain (const juce::AudioBuffer<double>& key) noexcept
{
    struct Extremes : MeanSquareRange
    {
        Frame tick (Frame frame) noexcept
        {
            quietest = Frame::min (quietest, frame);
            loudest = Frame::max (loudest, frame);
            return frame;
        }
    } extremes;

    processFrames (key, meanSquares, *blockLowPass, *blockHighPass, compressor.getDetector(), extremes);
    keepMeanSquareRanges (extremes);
}

void SubProcessor::keepMeanSquareRanges (const MeanSquareRange& range) noexcept
{
    for (int channel = 0; channel < maxChannels; ++channel)
        meanSquareRanges[static_cast<size_t> (channel)] = { channelOf (range.quietest, channel),
                                                            channelOf (range.loudest, channel) };
}

void SubProcessor::averageGainChanges (const juce::AudioBuffer<double>& key) noexcept
{
    for (int channel = 0; channel < maxChannels; ++channel)
    {
        const auto index = static_cast<size_t> (channel);
        auto& average = averageGainChange[index];
        const auto sum = channel < key.getNumChannels()
                             ? compressor.sumGainChanges (samplesOf (meanSquares, channel), meanSquareRanges[index])
                             : 0.0f;

        // The last block's average weighs as one more sample.
        average = std::max ((sum + average) / (key.getNumSamples() + 1), deepestGainChangeDb);
    }
}

void SubProcessor::updateGainMeter (const juce::AudioBuffer<double>& main) noexcept
{
    const auto numSamples = main.getNumSamples();
    const auto rightIsSilent = main.getNumChannels() > 1 && isSilent (samplesOf (main, 1));
    const auto leftDb = metredGainsDb[0](bandFilter.getGain (0));

    bandGainMeter.push (rightIsSilent ? (leftDb + metredGainsDb[1](bandFilter.getGain (1))) / 2.0f : leftDb,
                        numSamples);
}

float SubProcessor::dynamicGain (size_t channel) noexcept
{
    const auto change = averageGainChange[channel];
    return static_cast<float> (dynamicGains[channel](addsGainChange ? staticGainDb + change : staticGainDb - change));
}

} // namespace q570
