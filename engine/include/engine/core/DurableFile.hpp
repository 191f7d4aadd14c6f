// A file replaced so that a reader never sees it half-written, through the operating system's own
// calls (POSIX: the desktop, Android, and the browser's emulated file system): the bytes go to a
// temporary file in the target's folder (".<name>.writing-<pid>-<n>"), are flushed to disk, then
// renamed over the target, and the folder is flushed so that the rename survives a power cut.
// A failure at any step removes the temporary file and keeps an earlier target as it was.
//
// Ownership: nothing is kept between calls. Safe on any thread. Units: bytes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::posix {

// The whole replacement, the target's folder made first if need be. Logs nothing, so that a
// worker can run it and its caller report the failure where the log belongs: the reason of a
// failure, empty when the file is written.
std::string replaceFileDurably(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

// Removes the temporary files a writer left in the folder when its process was killed mid-write:
// those whose process is gone. A file whose process still runs (another copy of the program on
// the same folder) may be a write under way and stays. One log line for each file removed.
void removeAbandonedTemporaries(const std::filesystem::path& folder);

// Writes every byte to the file descriptor through `write` (the system call, or a stand-in for
// tests): the reason of a failure, empty when all was written. A write that takes nothing is a
// failure, not a reason to try again for ever.
using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t size);
std::string writeAllBytes(int fd, const std::vector<std::uint8_t>& bytes, WriteCall write);

}  // namespace engine::posix
