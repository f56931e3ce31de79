#pragma once

#include "tests/support/signals/Signals.h"

namespace q570::test
{

/** Decibels with a floor of -400, far below any null that a test asks for. */
double toDb (double gain);
double fromDb (double decibels);

double rmsDb (const Signal&, int channel = 0);

/** The index of the sample of greatest magnitude. */
int peakIndex (const Signal&, int channel = 0);

bool isFinite (const Signal&);

/** The greatest difference between two signals of one shape, over all channels; infinite if either is not finite. */
double maxDifference (const Signal&, const Signal&);

/** The level of the difference between two signals relative to `reference`, over all channels, in dB. */
double nullDepthDb (const Signal& signal, const Signal& reference);

/** The amplitude of the component at one frequency. The signal should hold ten or more of its cycles. */
double amplitudeAt (const Signal&, double frequencyHz, double sampleRate, int channel = 0);

/** The harmonics 2 to 9 of `fundamentalHz` together, relative to it, in dB. */
double distortionDb (const Signal&, double fundamentalHz, double sampleRate, int channel = 0);

/** The gain that `process` gives a sine, measured over the second half of two seconds, in dB. */
double gainAtDb (double frequencyHz,
                 const juce::dsp::ProcessSpec&,
                 const Processing& process,
                 double amplitude = 0.1,
                 int channel = 0);

} // namespace q570::test
