#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace q570::host
{

/** A piece of audio, held whole. */
struct Recording
{
    juce::AudioBuffer<double> samples;
    double sampleRate = 0.0;
};

/** Eight seconds of plucked arpeggios in stereo, loud enough to move the meters, that can be played as a loop. */
Recording generateRecording();

} // namespace q570::host
