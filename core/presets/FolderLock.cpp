#include "core/presets/FolderLock.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace q570
{

FolderLock::FolderLock (const juce::File& folder, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;

    while (tryToLock (folder) == Attempt::busy && std::chrono::steady_clock::now() < deadline)
        juce::Thread::sleep (1);
}

FolderLock::~FolderLock()
{
    if (isHeld())
        unlock();
}

#if JUCE_WINDOWS

namespace
{
/** Windows shows a file whose name begins with a dot, and gives the attribute only to a file that it makes. */
void hide (const wchar_t* path)
{
    if (const auto attributes = GetFileAttributesW (path);
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) == 0)
        SetFileAttributesW (path, attributes | FILE_ATTRIBUTE_HIDDEN);
}
} // namespace

// The lock is a hidden file that is open without sharing. It is never deleted: a file on its way out refuses
// to open with the same error as a folder that cannot be written.
FolderLock::Attempt FolderLock::tryToLock (const juce::File& folder)
{
    const auto path = folder.getChildFile (".lock").getFullPathName();
    auto* const file =
        CreateFileW (path.toWideCharPointer(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);

    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Attempt::busy : Attempt::impossible;

    // Changing attributes is not barred by the handle's refusal to share.
    hide (path.toWideCharPointer());
    handle = file;
    return Attempt::locked;
}

void FolderLock::unlock()
{
    CloseHandle (*handle);
}

#else

FolderLock::Attempt FolderLock::tryToLock (const juce::File& folder)
{
    const auto descriptor = open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
        return Attempt::impossible;

    if (flock (descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        const auto isBusy = errno == EWOULDBLOCK;
        close (descriptor);
        return isBusy ? Attempt::busy : Attempt::impossible;
    }

    handle = descriptor;
    return Attempt::locked;
}

void FolderLock::unlock()
{
    // Closing is not enough while a process that the host has forked shares the descriptor.
    flock (*handle, LOCK_UN);
    close (*handle);
}

#endif

} // namespace q570
