#include "core/presets/SafeFile.h"

#include <filesystem>

namespace q570
{
namespace
{
// A temporary file is named ".<name>_temp<up to eight hexadecimal digits>.<extension>".
constexpr auto temporaryMark = "_temp";
constexpr int temporaryDigits = 8;
constexpr int minutesUntilAbandoned = 10;

juce::File chooseTemporaryFor (const juce::File& file)
{
    // Leaves room for the additions, however close the name is to the file system's limit.
    constexpr int longestName = 48;

    return file.getSiblingFile ("." + file.getFileNameWithoutExtension().substring (0, longestName) + temporaryMark
                                + juce::Uuid().toString().substring (0, temporaryDigits) + file.getFileExtension());
}

bool holds (const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::MemoryBlock contents;
    return file.getSize() == static_cast<juce::int64> (bytes.getSize()) && file.loadFileAsData (contents)
           && contents == bytes;
}

bool writeToDisk (const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! stream.write (bytes.getData(), bytes.getSize()))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}

std::filesystem::path toPath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}

/** JUCE's own ways to move a file fall back on deleting the target first. */
bool renameOver (const juce::File& source, const juce::File& target)
{
    // Windows refuses for as long as a reader or a virus scanner has either file open.
    constexpr int attempts = 10, pauseMs = 10;

    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        std::error_code error;
        std::filesystem::rename (toPath (source), toPath (target), error);

        if (! error)
            return true;

        juce::Thread::sleep (pauseMs);
    }

    return false;
}
} // namespace

bool replaceFileSafely (const juce::File& file, const juce::MemoryBlock& bytes)
{
    if (holds (file, bytes))
        return true;

    if (! file.hasWriteAccess())
        return false;

    const auto temporary = chooseTemporaryFor (file);

    if (writeToDisk (temporary, bytes) && holds (temporary, bytes) && renameOver (temporary, file))
        return true;

    temporary.deleteFile();
    return false;
}

bool isAbandonedTemporary (const juce::File& file)
{
    const auto name = file.getFileNameWithoutExtension();
    const auto digits = name.fromLastOccurrenceOf (temporaryMark, false, false);

    return name.startsWithChar ('.') && name.contains (temporaryMark) && digits.isNotEmpty()
           && digits.length() <= temporaryDigits && digits.containsOnly ("0123456789abcdef")
           && (juce::Time::getCurrentTime() - file.getLastModificationTime()).inMinutes() > minutesUntilAbandoned;
}

} // namespace q570
