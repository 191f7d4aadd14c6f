#include "TextureHeader.hpp"

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngMagic = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t readBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A TIFF header reader that follows the first directory only, which holds the first image.
class TiffReader {
 public:
  explicit TiffReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), little_(bytes.size() > 0 && bytes[0] == 'I') {}

  std::optional<ImageSize> size() const {
    const auto ifd = u32(4);
    if (!ifd) return std::nullopt;
    const auto entries = u16(*ifd);
    if (!entries) return std::nullopt;
    ImageSize size;
    for (std::uint32_t i = 0; i < *entries; ++i) {
      const std::size_t entry = std::size_t{*ifd} + 2 + std::size_t{i} * 12;
      const auto tag = u16(entry);
      const auto type = u16(entry + 2);
      if (!tag || !type) return std::nullopt;
      if (*tag != 256 && *tag != 257) continue;
      // SHORT (3) or LONG (4), stored in the value field itself.
      const auto value = *type == 3 ? u16(entry + 8) : *type == 4 ? u32(entry + 8) : std::nullopt;
      if (!value) return std::nullopt;
      (*tag == 256 ? size.width : size.height) = *value;
    }
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
  }

 private:
  std::optional<std::uint32_t> u16(std::size_t at) const {
    if (at > bytes_.size() || bytes_.size() - at < 2) return std::nullopt;
    const std::uint8_t* p = bytes_.data() + at;
    return little_ ? std::uint32_t(p[0] | (p[1] << 8)) : std::uint32_t((p[0] << 8) | p[1]);
  }
  std::optional<std::uint32_t> u32(std::size_t at) const {
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    const std::uint8_t* p = bytes_.data() + at;
    return little_ ? (std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24))
                   : readBigEndian32(p);
  }

  std::span<const std::uint8_t> bytes_;
  bool little_;
};

}  // namespace

std::optional<ImageType> sniffImageType(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= kPngMagic.size() && std::memcmp(bytes.data(), kPngMagic.data(), kPngMagic.size()) == 0) {
    return ImageType::Png;
  }
  if (bytes.size() >= 4 && ((bytes[0] == 'I' && bytes[1] == 'I' && bytes[2] == 42 && bytes[3] == 0) ||
                            (bytes[0] == 'M' && bytes[1] == 'M' && bytes[2] == 0 && bytes[3] == 42))) {
    return ImageType::Tiff;
  }
  return std::nullopt;
}

std::optional<ImageSize> readImageSize(std::span<const std::uint8_t> bytes, ImageType type) {
  if (type == ImageType::Png) {
    // The IHDR chunk comes first: length, "IHDR", width, height (big-endian).
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const ImageSize size{readBigEndian32(bytes.data() + 16), readBigEndian32(bytes.data() + 20)};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
  }
  return TiffReader(bytes).size();
}

bool pngChunksComplete(std::span<const std::uint8_t> bytes) {
  std::size_t at = kPngMagic.size();
  // Each chunk: length, type, that many bytes of data, checksum.
  while (bytes.size() - at >= 12) {
    const std::uint32_t length = readBigEndian32(bytes.data() + at);
    if (length > 0x7fffffffu || bytes.size() - at - 12 < length) return false;
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + std::size_t{length};
  }
  return false;
}

}  // namespace engine
