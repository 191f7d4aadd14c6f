// Unpacking the image a particle file may carry inline: base64 text of a gzip- or zlib-compressed
// PNG or TIFF. Every step refuses input rather than trusting it: bad base64, a stream that
// inflates past a hard limit, an unknown image type, or an image too large to be a particle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::particles {

inline constexpr std::size_t kMaxInflatedBytes = 16u << 20;  // 16 MiB
inline constexpr int kMaxImageSide = 4096;                   // pixels

enum class ImageType { Png, Tiff };

// Standard base64 (whitespace ignored, padding optional). Nothing on any other character.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

struct InflateResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success
};
// Inflates gzip or zlib data (detected from the header), stopping with an error as soon as the
// output would exceed `limit` bytes.
InflateResult inflateBounded(std::span<const std::uint8_t> compressed, std::size_t limit = kMaxInflatedBytes);

std::optional<ImageType> sniffImageType(std::span<const std::uint8_t> bytes);

// Width and height read from the image's header, without decoding; nothing when the header is
// unreadable.
struct ImageSize {
  std::uint32_t width = 0, height = 0;
};
std::optional<ImageSize> readImageSize(std::span<const std::uint8_t> bytes, ImageType type);

}  // namespace engine::particles
