// Writes PNG files with alpha so that a reader never sees a half-written file: the encoded image
// replaces the target through the platform's durable replacement (a temporary file beside it,
// flushed, renamed over it, the folder flushed: engine/core/DurableFile.hpp). A failure
// at any step keeps an earlier target as it was.
//
// The encoder is our own over zlib, so that the compression level is ours to choose: level 3
// writes a full-canvas picture of the game's art in half the time of the usual 6 for a file 17%
// larger; 1 and 2 are no faster and larger still (bench/photo_save.cpp). Safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RgbaPixels.hpp"

namespace engine {

inline constexpr int kPngZlibLevel = 3;

// How the image's rows are stored: top row first, or bottom row first as render targets keep theirs.
enum class PngRows { TopDown, BottomUp };

// The image as a PNG file's bytes (8-bit RGBA, rows under the Paeth filter), always upright.
// Empty when there is no image or its pixels could not be compressed.
std::vector<std::uint8_t> encodePng(const RgbaPixels& image, int zlibLevel = kPngZlibLevel,
                                    PngRows rows = PngRows::TopDown);

// The whole atomic write; logs nothing, so that a worker can run it and its caller report the
// failure where the log belongs. The reason of a failure, empty when the file is written.
std::string writePngFile(const RgbaPixels& image, const std::filesystem::path& target,
                         PngRows rows = PngRows::TopDown, int zlibLevel = kPngZlibLevel);

// writePngFile, with one log line on failure ("image could not be saved: <target> (<reason>)").
bool writePngAtomically(const RgbaPixels& image, const std::filesystem::path& target, int zlibLevel = kPngZlibLevel);

}  // namespace engine
