/*
 * Makes test signals, and shifts, scales, cuts and converts them. The generators describe a signal
 * as a function of the sample index, which generate() writes to every channel. Functions that
 * change a signal work on a copy, so the caller's own stays as it was. Noise comes from a seeded
 * juce::Random, so equal arguments give equal samples. processInBlocks() then runs a signal
 * through the code under test piece by piece.
 */
#include "tests/support/signals/Signals.h"

namespace q570::test
{

namespace
{
// Fills one channel after the other and starts the index at 0 for each. A function of the index
// alone makes all channels equal, while one that draws from a running generator makes them differ.
Signal generate (int numSamples, int numChannels, const std::function<double (int)>& sampleAt)
{
    Signal signal (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            signal.setSample (channel, i, sampleAt (i));

    return signal;
}
} // namespace

juce::dsp::ProcessSpec makeSpec (double sampleRate, int blockSize, int numChannels)
{
    return { sampleRate, static_cast<juce::uint32> (blockSize), static_cast<juce::uint32> (numChannels) };
}

Signal constant (double value, int numSamples, int numChannels)
{
    return generate (numSamples, numChannels, [=] (int) { return value; });
}

Signal impulse (int numSamples, int numChannels)
{
    return generate (numSamples, numChannels, [] (int i) { return i == 0 ? 1.0 : 0.0; });
}

Signal sine (double frequencyHz, double amplitude, double sampleRate, int numSamples, int numChannels)
{
    const auto step = juce::MathConstants<double>::twoPi * frequencyHz / sampleRate;
    return generate (numSamples, numChannels, [=] (int i) { return amplitude * std::sin (step * i); });
}

Signal whiteNoise (double amplitude, int numSamples, int numChannels, juce::int64 seed)
{
    juce::Random random (seed);
    // The generator is captured by reference, so it runs on from one channel to the next.
    // nextDouble() lies in [0, 1), which this maps to [-1, 1) before scaling.
    return generate (numSamples, numChannels, [&] (int) { return amplitude * (2.0 * random.nextDouble() - 1.0); });
}

// Built in the frequency domain: each bin within the band gets a magnitude of 1 / sqrt (f), so its
// power falls as 1 / f, and a random phase. An inverse transform then makes the wave.
Signal pinkNoise (double rmsDb, double sampleRate, int numSamples, int numChannels)
{
    // The transform needs a power of two. For 48000 samples it is 65536, and the end of the wave
    // is not used.
    const auto size = juce::nextPowerOfTwo (numSamples);
    std::vector<std::complex<float>> spectrum (static_cast<size_t> (size)), wave (spectrum.size());
    juce::Random random (1);

    for (size_t bin = 0; bin < spectrum.size() / 2; ++bin)
        if (const auto hz = static_cast<float> (static_cast<double> (bin) * sampleRate / size); hz >= 20 && hz <= 20000)
            spectrum[bin] = std::polar (1.0f / std::sqrt (hz), juce::MathConstants<float>::twoPi * random.nextFloat());

    // The transform takes its size as an exponent, which is the index of the highest set bit: 16
    // for 65536.
    juce::dsp::FFT (juce::findHighestSetBit (static_cast<juce::uint32> (size)))
        .perform (spectrum.data(), wave.data(), true);

    // Only the lower half of the spectrum is filled, so the wave is complex, and its real part
    // serves as the noise.
    const auto noise = generate (numSamples, numChannels, [&] (int i) { return wave[static_cast<size_t> (i)].real(); });
    // The level is measured after the cut and then corrected to `rmsDb`. Channel 0 can stand for
    // the others because they are all equal.
    return scaled (noise, std::pow (10.0, rmsDb / 20.0) / noise.getRMSLevel (0, 0, numSamples));
}

Signal swellingNoise (double rmsDb, double swingDb, int numSamples, int numChannels)
{
    // Uniform noise of amplitude a has an RMS of a / sqrt (3). This amplitude makes it 1, so the
    // gain applied below is the level itself.
    auto noise = whiteNoise (std::sqrt (3.0), numSamples, numChannels);

    for (int i = 0; i < numSamples; ++i)
    {
        // One sine cycle spans the whole signal. With -20 dB and a swing of 10 dB, the level
        // reaches -10 dB after a quarter and -30 dB after three quarters.
        const auto levelDb = rmsDb + swingDb * std::sin (juce::MathConstants<double>::twoPi * i / numSamples);
        noise.applyGain (i, 1, std::pow (10.0, levelDb / 20.0));
    }

    return noise;
}

Signal delayed (const Signal& signal, int numSamples)
{
    auto result = constant (0.0, signal.getNumSamples(), signal.getNumChannels());

    // The start stays silent and the last `numSamples` samples drop off the end. The delay must
    // lie between 0 and the signal's length.
    for (int channel = 0; channel < signal.getNumChannels(); ++channel)
        result.copyFrom (channel, numSamples, signal, channel, 0, signal.getNumSamples() - numSamples);

    return result;
}

Signal scaled (Signal signal, double gain)
{
    signal.applyGain (gain);
    return signal;
}

Signal signalOf (const std::vector<double>& samples)
{
    return generate (static_cast<int> (samples.size()), 1, [&] (int i) { return samples[static_cast<size_t> (i)]; });
}

std::vector<double> toVector (const Signal& signal, int channel)
{
    const auto* samples = signal.getReadPointer (channel);
    return { samples, samples + signal.getNumSamples() };
}

Signal slice (const Signal& signal, int start, int numSamples)
{
    // In a signal of 1000 samples, a start of -100 means index 900. A negative `numSamples` takes
    // everything from there to the end.
    const auto first = start < 0 ? signal.getNumSamples() + start : start;
    Signal part (signal.getNumChannels(), numSamples < 0 ? signal.getNumSamples() - first : numSamples);

    for (int channel = 0; channel < part.getNumChannels(); ++channel)
        part.copyFrom (channel, 0, signal.getReadPointer (channel, first), part.getNumSamples());

    return part;
}

Signal processInBlocks (Signal signal, int blockSize, const Processing& process)
{
    for (int start = 0; start < signal.getNumSamples(); start += blockSize)
    {
        // The block refers to the signal's own memory, so what `process` writes lands in the
        // result without a copy. The last block may be shorter: 1000 samples in blocks of 512 make
        // 512 and 488. `blockSize` must be positive, or the loop would not advance.
        Signal block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start,
                      std::min (blockSize, signal.getNumSamples() - start));
        process (block);
    }

    return signal;
}

} // namespace q570::test
