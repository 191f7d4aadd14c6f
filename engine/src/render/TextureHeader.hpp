// What an encoded image says about itself before any pixel is decoded: its type, from the magic
// bytes (never from a file name), and its size in pixels, from the header. Decoders allocate what
// the header declares, so every image is measured here first and refused when it is too large.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// Sides above this are refused: larger than any image the game draws, and four such sides
// already make 64 MiB of pixels.
inline constexpr std::uint32_t kMaxTextureSide = 4096;

enum class ImageType { Png, Tiff };

std::optional<ImageType> sniffImageType(std::span<const std::uint8_t> bytes);

struct ImageSize {
  std::uint32_t width = 0, height = 0;
};
// Width and height read from the header; nothing when the header is unreadable or says 0.
std::optional<ImageSize> readImageSize(std::span<const std::uint8_t> bytes, ImageType type);

// Whether a PNG's chunks follow one another inside the bytes up to its end chunk (IEND). SDL_image
// reads a PNG without looking at how much each read got: a PNG cut short, or with a chunk that
// claims to run past the end, makes libpng read the same stale bytes for ever. One that passes
// here is never read past its end.
bool pngChunksComplete(std::span<const std::uint8_t> bytes);

}  // namespace engine
