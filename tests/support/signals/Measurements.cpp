/*
 * Reduces test signals to single numbers such as levels, differences, amplitudes and gains. The
 * two comparisons start from difference(), while distortionDb() and gainAtDb() rest on
 * amplitudeAt(). The decibel results go through toDb(), which keeps silence finite. Nothing is
 * kept between calls.
 */
#include "tests/support/signals/Measurements.h"

#include <complex>

namespace q570::test
{

namespace
{
// Works on a copy of `signal` and subtracts `reference` from it. The shapes are compared first,
// because addFrom() needs the same channels and length on both sides.
Signal difference (const Signal& signal, const Signal& reference)
{
    if (signal.getNumChannels() != reference.getNumChannels() || signal.getNumSamples() != reference.getNumSamples())
        throw std::invalid_argument ("The signals differ in shape");

    auto result = slice (signal, 0);

    for (int channel = 0; channel < result.getNumChannels(); ++channel)
        result.addFrom (channel, 0, reference, channel, 0, result.getNumSamples(), -1.0);

    return result;
}

// Averages the power and not the levels: channels with an RMS of 3 and 4 give sqrt ((9 + 16) / 2),
// about 3.54.
double rmsOfAllChannels (const Signal& signal)
{
    auto power = 0.0;

    for (int channel = 0; channel < signal.getNumChannels(); ++channel)
        power += juce::square (signal.getRMSLevel (channel, 0, signal.getNumSamples()));

    return std::sqrt (power / signal.getNumChannels());
}
} // namespace

double toDb (double gain)
{
    // A gain of 0 is raised to 1e-20, which gives 20 * -20 = -400 dB instead of minus infinity. A
    // NaN stays a NaN, because std::max keeps its first argument when the comparison is false.
    return 20.0 * std::log10 (std::max (gain, 1.0e-20));
}

double fromDb (double decibels)
{
    return std::pow (10.0, decibels / 20.0);
}

double rmsDb (const Signal& signal, int channel)
{
    return toDb (signal.getRMSLevel (channel, 0, signal.getNumSamples()));
}

// On a tie the earliest sample wins, and an empty signal gives 0.
int peakIndex (const Signal& signal, int channel)
{
    const auto samples = toVector (signal, channel);
    const auto quieter = [] (double a, double b) { return std::abs (a) < std::abs (b); };
    return static_cast<int> (std::max_element (samples.begin(), samples.end(), quieter) - samples.begin());
}

bool isFinite (const Signal& signal)
{
    for (int channel = 0; channel < signal.getNumChannels(); ++channel)
        for (const auto sample : toVector (signal, channel))
            if (! std::isfinite (sample))
                return false;

    return true;
}

double maxDifference (const Signal& signal, const Signal& reference)
{
    const auto residue = difference (signal, reference);
    // A search for the peak works by comparisons and can pass over a NaN, so finiteness is checked
    // first.
    return isFinite (residue) ? residue.getMagnitude (0, residue.getNumSamples())
                              : std::numeric_limits<double>::infinity();
}

double nullDepthDb (const Signal& signal, const Signal& reference)
{
    // The lower the result, the closer the match: a residue at a thousandth of the reference gives
    // -60 dB.
    return toDb (rmsOfAllChannels (difference (signal, reference)) / rmsOfAllChannels (reference));
}

double amplitudeAt (const Signal& signal, double frequencyHz, double sampleRate, int channel)
{
    constexpr auto twoPi = juce::MathConstants<double>::twoPi;
    const auto length = signal.getNumSamples();
    std::complex<double> sum;

    // A Hann window keeps the other components out.
    for (int i = 0; i < length; ++i)
        sum += signal.getSample (channel, i) * (1.0 - std::cos (twoPi * i / length))
               * std::polar (1.0, -twoPi * frequencyHz * i / sampleRate);

    // The window's weights average 1, and a real sine puts half its amplitude at the positive
    // frequency. An amplitude of 0.5 therefore gives a sum of 0.25 * length, and the factor 2
    // restores 0.5.
    return 2.0 * std::abs (sum) / length;
}

double distortionDb (const Signal& signal, double fundamentalHz, double sampleRate, int channel)
{
    auto power = 0.0;

    // Harmonics from half the sample rate up are left out, as the signal cannot hold them. At
    // 48000 Hz a fundamental of 5000 Hz counts harmonics 2 to 4, since the fifth would lie at
    // 25000 Hz.
    for (int harmonic = 2; harmonic <= 9 && harmonic * fundamentalHz < sampleRate / 2.0; ++harmonic)
        power += juce::square (amplitudeAt (signal, harmonic * fundamentalHz, sampleRate, channel));

    return toDb (std::sqrt (power) / amplitudeAt (signal, fundamentalHz, sampleRate, channel));
}

double gainAtDb (
    double frequencyHz, const juce::dsp::ProcessSpec& spec, const Processing& process, double amplitude, int channel)
{
    const auto oneSecond = static_cast<int> (spec.sampleRate);
    const auto input =
        sine (frequencyHz, amplitude, spec.sampleRate, 2 * oneSecond, static_cast<int> (spec.numChannels));
    const auto output = processInBlocks (input, static_cast<int> (spec.maximumBlockSize), process);

    // The first second gives `process` time to settle and is cut off. Dividing by the input's
    // amplitude leaves the gain: 0.2 measured for an input of 0.1 gives about 6 dB.
    return toDb (amplitudeAt (slice (output, oneSecond), frequencyHz, spec.sampleRate, channel) / amplitude);
}

} // namespace q570::test
