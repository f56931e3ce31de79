/*
 * Synthesises a fixed sequence of 32 notes, each a sum of decaying harmonics. The notes are
 * written end to end into a stereo buffer, louder on one side than the other, and the sides swap
 * with each note.
 */
#include "tools/host/audio/Recording.h"

#include <array>
#include <cmath>

namespace q570::host
{
namespace
{
constexpr int sampleRate = 48000;
constexpr int samplesPerNote = sampleRate / 4;

// clang-format off
constexpr std::array midiNotes { 33, 57, 64, 69, 45, 72, 64, 81,   29, 53, 60, 65, 41, 69, 60, 77,
                                 36, 55, 64, 67, 48, 72, 64, 79,   31, 55, 62, 67, 43, 71, 62, 86 };
// clang-format on

/** A plucked string, whose higher harmonics die away sooner. */
double pluck (double frequencyHz, double seconds)
{
    constexpr int numHarmonics = 12;
    constexpr double decayPerSecond = 4.0;
    const auto phase = juce::MathConstants<double>::twoPi * frequencyHz * seconds;
    auto sum = 0.0;

    // Harmonic h starts at 1/h and decays at 4h per second: after a quarter of a second the first
    // is down to about 0.37, the twelfth to almost nothing. Even for note 86, near 1175 Hz, the
    // twelfth lies around 14.1 kHz, below half the sample rate.
    for (int harmonic = 1; harmonic <= numHarmonics; ++harmonic)
        sum += std::sin (harmonic * phase) * std::exp (-decayPerSecond * harmonic * seconds) / harmonic;

    return sum;
}
} // namespace

Recording generateRecording()
{
    constexpr double nearGain = 0.3, farGain = 0.18;
    constexpr int releaseSamples = sampleRate / 50;

    juce::AudioBuffer<double> samples { 2, samplesPerNote * static_cast<int> (midiNotes.size()) };
    int start = 0;
    int nearSide = 0;

    for (const auto note : midiNotes)
    {
        const auto frequencyHz = juce::MidiMessage::getMidiNoteInHertz (note);

        for (int i = 0; i < samplesPerNote; ++i)
        {
            const auto sample = pluck (frequencyHz, static_cast<double> (i) / sampleRate);
            samples.setSample (nearSide, start + i, nearGain * sample);
            samples.setSample (1 - nearSide, start + i, farGain * sample);
        }

        start += samplesPerNote;
        nearSide = 1 - nearSide;
        // start already points past this note, so the ramp covers its last 960 samples (20 ms).
        // Ending at zero avoids a click at the next note and where the loop wraps.
        samples.applyGainRamp (start - releaseSamples, releaseSamples, 1.0, 0.0);
    }

    return { std::move (samples), sampleRate };
}

} // namespace q570::host
