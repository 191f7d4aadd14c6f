// Unpacking the image a particle file may carry inline: base64 text of a gzip- or zlib-compressed
// PNG or TIFF. Every step refuses input rather than trusting it: bad base64, a stream that
// inflates past a hard limit; the image inside is then measured by its header (TextureHeader.hpp).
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

// Standard base64 (whitespace ignored, padding optional). Nothing on any other character.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

struct InflateResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success
};
// Inflates gzip or zlib data (detected from the header), stopping with an error as soon as the
// output would exceed `limit` bytes.
InflateResult inflateBounded(std::span<const std::uint8_t> compressed, std::size_t limit = kMaxInflatedBytes);

}  // namespace engine::particles
