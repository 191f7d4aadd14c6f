#include "EmbeddedImage.hpp"

#include <zlib.h>

#include <array>
#include <cstring>

namespace engine::particles {
namespace {

constexpr std::array<std::uint8_t, 8> kPngMagic = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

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

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3 + 3);
  std::uint32_t bits = 0;
  int bitCount = 0;
  bool padding = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    const int v = base64Value(c);
    if (v < 0 || padding) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      out.push_back(static_cast<std::uint8_t>((bits >> bitCount) & 0xff));
    }
  }
  return out;
}

InflateResult inflateBounded(std::span<const std::uint8_t> compressed, std::size_t limit) {
  InflateResult result;
  z_stream stream{};
  // 15 window bits, +32: accept both gzip and zlib headers.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) {
    result.error = "the inflater could not start";
    return result;
  }
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::array<std::uint8_t, 64 * 1024> chunk;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      result.error = status == Z_BUF_ERROR ? "the compressed data is truncated" : "the compressed data is corrupt";
      break;
    }
    const std::size_t produced = chunk.size() - stream.avail_out;
    if (result.bytes.size() + produced > limit) {
      result.error = "it inflates to more than " + std::to_string(limit >> 20) + " MiB";
      break;
    }
    result.bytes.insert(result.bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
  }
  inflateEnd(&stream);
  if (!result.error.empty()) {
    result.bytes.clear();
    result.bytes.shrink_to_fit();
  }
  return result;
}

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

}  // namespace engine::particles
