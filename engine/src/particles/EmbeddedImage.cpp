/*
 * Turns inline text back into image bytes in two independent steps, base64 decoding and then
 * bounded inflating. Both work on untrusted input and signal failure in their result, without
 * throwing for bad data: decodeBase64() returns nothing, inflateBounded() sets an error and leaves
 * the bytes empty.
 */
#include "EmbeddedImage.hpp"

#include <zlib.h>

#include <array>

namespace engine::particles {
namespace {

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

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
    // TWFu starts with 19 and 22: after 12 bits the value is 1238, and 1238 >> 4 gives 77, the
    // letter M, with 4 bits carried over. Bits left at the end that do not fill a byte are
    // dropped.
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
      // Z_BUF_ERROR means no progress was possible: the output chunk is empty at each call, so the
      // input ran out before the stream's end.
      result.error = status == Z_BUF_ERROR ? "the compressed data is truncated" : "the compressed data is corrupt";
      break;
    }
    const std::size_t produced = chunk.size() - stream.avail_out;
    // Tested before the append, so the result never grows past limit.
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

}  // namespace engine::particles
