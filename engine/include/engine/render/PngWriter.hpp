// Writes PNG files with alpha so that a reader never sees a half-written file: the image goes to
// a temporary file in the target's folder, is flushed to disk, then renamed over the target.
// A failure at any step removes the temporary file, keeps an earlier target as it was and
// writes one log line.
//
// The encoder is our own over zlib, so that the compression level is ours to choose: level 3
// writes a full-canvas picture of the game's art in half the time of the usual 6 for a file 17%
// larger; 1 and 2 are no faster and larger still (bench/photo_save.cpp). Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace engine {

inline constexpr int kPngZlibLevel = 3;

// The image as a PNG file's bytes (8-bit RGBA, rows under the Paeth filter). Empty, with SDL's error set, when the image cannot be read.
std::vector<std::uint8_t> encodePng(SDL_Surface* image, int zlibLevel = kPngZlibLevel);

bool writePngAtomically(SDL_Surface* image, const std::filesystem::path& target, int zlibLevel = kPngZlibLevel);

}  // namespace engine
