/*
 * Reads and writes files as a whole, and reports what goes wrong as a Failure that names the
 * action, the file and the reason. readRecording() checks what the header claims before it makes
 * room for the samples. writeRecording() builds the complete WAV file in memory and leaves the
 * disk to writeWholeFile(), which fills a temporary file and then puts it in the target's place.
 */
#include "tools/host/audio/Files.h"

#include "tools/host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>
#include <limits>

namespace q570::host
{
namespace
{
// Returns the Failure instead of throwing it, so that each `throw` stands where the function is
// left.
Failure cannot (const juce::String& action, const juce::File& file, const juce::String& reason)
{
    return Failure { "Cannot " + action + " " + file.getFullPathName().quoted() + ": " + reason };
}

/** JUCE's readers trust the header, and make up silence for whatever the file lacks. */
bool isCutShort (const juce::AudioFormatReader& reader, const juce::File& file)
{
    // Two channels of 16 bits take 4 bytes per frame, so a header that claims 1000 frames needs at
    // least 4000 bytes of file.
    const auto bytesPerFrame = reader.numChannels * reader.bitsPerSample / 8;
    return reader.lengthInSamples * bytesPerFrame > file.getSize();
}
} // namespace

Recording readRecording (const juce::File& file)
{
    if (! file.existsAsFile())
        throw cannot ("read", file, "there is no such file");

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader { formats.createReaderFor (file.createInputStream()) };

    // The reader is null when none of the registered formats accepts the stream, so that is tested
    // before the rate.
    if (reader == nullptr || reader->sampleRate <= 0.0)
        throw cannot ("read", file, "it is not a WAV or AIFF file of up to 32 bits");

    if (reader->lengthInSamples <= 0 || isCutShort (*reader, file))
        throw cannot ("read", file, "it is empty or cut short");

    // The buffer counts its samples in an int, so this must come before the casts below. The limit
    // is half the largest int, 1073741823 frames.
    if (reader->lengthInSamples > std::numeric_limits<int>::max() / 2)
        throw cannot ("read", file, "it is too long");

    juce::AudioBuffer<float> samples { static_cast<int> (reader->numChannels),
                                       static_cast<int> (reader->lengthInSamples) };

    if (! reader->read (samples.getArrayOfWritePointers(), samples.getNumChannels(), 0, samples.getNumSamples()))
        throw cannot ("read", file, "it is damaged");

    Recording recording { {}, reader->sampleRate };
    recording.samples.makeCopyOf (samples);
    return recording;
}

void writeRecording (const juce::File& file, const Recording& recording)
{
    constexpr int bitsPerSample = 32;

    juce::AudioBuffer<float> samples;
    samples.makeCopyOf (recording.samples);

    juce::MemoryBlock wav;
    // The writer owns the memory stream and deletes it. `wav` is declared first because the stream
    // writes into it until the writer is gone.
    std::unique_ptr<juce::AudioFormatWriter> writer { juce::WavAudioFormat {}.createWriterFor (
        new juce::MemoryOutputStream { wav, false }, recording.sampleRate,
        static_cast<unsigned> (samples.getNumChannels()), bitsPerSample, {}, 0) };

    writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
    writer.reset(); // completes the header
    writeWholeFile (file, wav);
}

juce::MemoryBlock readWholeFile (const juce::File& file)
{
    juce::MemoryBlock content;

    if (! file.existsAsFile())
        throw cannot ("read", file, "there is no such file");

    if (! file.loadFileAsData (content))
        throw cannot ("read", file, "it cannot be opened");

    return content;
}

void writeWholeFile (const juce::File& file, const juce::MemoryBlock& content)
{
    // Moving a file into the place of a device would destroy the device.
    if (file.exists() && ! std::filesystem::is_regular_file (file.getFullPathName().toStdString()))
        throw cannot ("write", file, "it is not a plain file");

    // The temporary file lies in the target's folder, so the final step is a move within one
    // folder. Its destructor deletes what is left of it when a Failure is thrown.
    const juce::TemporaryFile temporary { file };

    {
        // The inner scope closes the stream, which flushes it, before the size is compared and the
        // file is moved.
        juce::FileOutputStream stream { temporary.getFile() };

        if (stream.failedToOpen())
            throw cannot ("write", file, stream.getStatus().getErrorMessage());

        stream.write (content.getData(), content.getSize());
    }

    // The result of the write is not looked at; a write that stopped early shows here as a file
    // that is too small.
    if (temporary.getFile().getSize() != static_cast<juce::int64> (content.getSize()))
        throw cannot ("write", file, "there is no room for it");

    // The target is first touched here, so the failures above leave its old content in place.
    if (! temporary.overwriteTargetFileWithTemporary())
        throw cannot ("write", file, "it cannot be replaced");
}

} // namespace q570::host
