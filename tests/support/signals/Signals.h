#pragma once

#include <juce_dsp/juce_dsp.h>

#include <functional>
#include <vector>

namespace q570::test
{

using Signal = juce::AudioBuffer<double>;

/** Something that changes one block in place. */
using Processing = std::function<void (Signal&)>;

juce::dsp::ProcessSpec makeSpec (double sampleRate = 48000.0, int blockSize = 512, int numChannels = 2);

Signal constant (double value, int numSamples, int numChannels = 1);
Signal impulse (int numSamples, int numChannels = 1);
Signal sine (double frequencyHz, double amplitude, double sampleRate, int numSamples, int numChannels = 1);

/** Uniform noise in [-amplitude, amplitude), different on each channel. */
Signal whiteNoise (double amplitude, int numSamples, int numChannels = 1, juce::int64 seed = 1);

/** The same on every channel, from 20 Hz to 20 kHz. */
Signal pinkNoise (double rmsDb, double sampleRate, int numSamples, int numChannels = 1);

/** Noise whose level swings once by `swingDb` around `rmsDb`, different on each channel. */
Signal swellingNoise (double rmsDb, double swingDb, int numSamples, int numChannels = 1);

/** The signal `numSamples` later, at its own length. */
Signal delayed (const Signal&, int numSamples);
Signal scaled (Signal, double gain);

Signal signalOf (const std::vector<double>& samples);
std::vector<double> toVector (const Signal&, int channel = 0);

/** A copy of the samples from `start` on; a negative `start` counts from the end. */
Signal slice (const Signal&, int start, int numSamples = -1);

/** Passes `signal` through `process` in blocks of at most `blockSize` samples. */
Signal processInBlocks (Signal signal, int blockSize, const Processing& process);

} // namespace q570::test
