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

juce::File toFile (const std::filesystem::path& path)
{
#if JUCE_WINDOWS
    return juce::String (path.wstring().c_str());
#else
    return juce::String::fromUTF8 (path.c_str());
#endif
}

/** The file that a link leads to, through any number of links, which is the one to replace. */
juce::File followLinks (const juce::File& file)
{
    std::error_code error;

    if (! std::filesystem::is_symlink (toPath (file), error))
        return file;

    const auto target = std::filesystem::canonical (toPath (file), error);
    return error ? file : toFile (target);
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

bool replaceFileSafely (const juce::File& link, const juce::MemoryBlock& bytes)
{
    const auto file = followLinks (link);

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

bool isPlainFile (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file (toPath (file), error);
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
