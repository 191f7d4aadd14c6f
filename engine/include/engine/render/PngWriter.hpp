// Writes PNG files with alpha so that a reader never sees a half-written file: the image goes to
// a temporary file in the target's folder (".<name>.writing-<pid>-<n>"), is flushed to disk, then
// renamed over the target, and the folder is flushed so that the rename survives a power cut.
// A failure at any step removes the temporary file and keeps an earlier target as it was.
//
// The encoder is our own over zlib, so that the compression level is ours to choose: level 3
// writes a full-canvas picture of the game's art in half the time of the usual 6 for a file 17%
// larger; 1 and 2 are no faster and larger still (bench/photo_save.cpp). Safe on any thread.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

inline constexpr int kPngZlibLevel = 3;

// How the image's rows are stored: top row first, or bottom row first as render targets keep theirs.
enum class PngRows { TopDown, BottomUp };

// The image as a PNG file's bytes (8-bit RGBA, rows under the Paeth filter), always upright.
// Empty, with SDL's error set, when the image cannot be read.
std::vector<std::uint8_t> encodePng(SDL_Surface* image, int zlibLevel = kPngZlibLevel, PngRows rows = PngRows::TopDown);

// The whole atomic write; logs nothing, so that a worker can run it and its caller report the
// failure where the log belongs. The reason of a failure, empty when the file is written.
std::string writePngFile(SDL_Surface* image, const std::filesystem::path& target, PngRows rows = PngRows::TopDown,
                         int zlibLevel = kPngZlibLevel);

// writePngFile, with one log line on failure ("image could not be saved: <target> (<reason>)").
bool writePngAtomically(SDL_Surface* image, const std::filesystem::path& target, int zlibLevel = kPngZlibLevel);

// Removes the temporary files a writer left in the folder when its process was killed mid-save:
// those whose process is gone. A file whose process still runs (another copy of the program on
// the same folder) may be a write under way and stays. One log line for each file removed.
void removeAbandonedPngTemporaries(const std::filesystem::path& folder);

// Writes every byte to the file descriptor through `write` (the system call, or a stand-in for
// tests): the reason of a failure, empty when all was written. A write that takes nothing is a
// failure, not a reason to try again for ever.
using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t size);
std::string writeAllBytes(int fd, const std::vector<std::uint8_t>& bytes, WriteCall write);

}  // namespace engine
