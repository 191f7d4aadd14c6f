#include "engine/render/PngWriter.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/DurableFile.hpp"

namespace engine {
namespace {

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
  appendBigEndian(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  appendBigEndian(out, static_cast<std::uint32_t>(
                           crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// The neighbour (left a, above b, above left c) nearest to a + b - c, ties in that order.
inline int paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Appends one row under the Paeth filter (type 4): on the game's art it leaves as little to
// compress as choosing the best of the five filters row by row, at a fifth of the work. A missing
// row above is zeros.
void appendPaethRow(std::vector<std::uint8_t>& out, const std::uint8_t* row, const std::uint8_t* above,
                    std::size_t bytes) {
  constexpr std::size_t kPixel = 4;
  const std::size_t start = out.size() + 1;
  out.resize(start + bytes);
  std::uint8_t* filtered = out.data() + start;
  filtered[-1] = 4;
  for (std::size_t i = 0; i < kPixel; ++i) {
    filtered[i] = static_cast<std::uint8_t>(row[i] - above[i]);
  }
  for (std::size_t i = kPixel; i < bytes; ++i) {
    filtered[i] = static_cast<std::uint8_t>(row[i] - paeth(row[i - kPixel], above[i], above[i - kPixel]));
  }
}

}  // namespace

std::vector<std::uint8_t> encodePng(const RgbaPixels& image, int zlibLevel, PngRows rows) {
  if (image.data == nullptr || image.width < 0 || image.height < 0) {
    return {};
  }
  const auto w = static_cast<std::size_t>(image.width);
  const auto h = static_cast<std::size_t>(image.height);
  const std::size_t rowBytes = w * 4;
  std::vector<std::uint8_t> filtered;
  filtered.reserve((rowBytes + 1) * h);
  const std::vector<std::uint8_t> zeros(rowBytes, 0);
  const std::uint8_t* pixels = image.data;
  const auto pitch = static_cast<std::ptrdiff_t>(image.pitch);
  // Stored bottom up, the row written next lies one pitch lower in memory.
  const std::ptrdiff_t step = rows == PngRows::BottomUp ? -pitch : pitch;
  const std::uint8_t* row = rows == PngRows::BottomUp && h > 0 ? pixels + static_cast<std::ptrdiff_t>(h - 1) * pitch : pixels;
  for (std::size_t y = 0; y < h; ++y, row += step) {
    appendPaethRow(filtered, row, y > 0 ? row - step : zeros.data(), rowBytes);
  }

  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                std::clamp(zlibLevel, 0, 9)) != Z_OK) {
    return {};
  }
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  appendBigEndian(header, static_cast<std::uint32_t>(w));
  appendBigEndian(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, filtered rows, no interlace
  appendChunk(png, "IHDR", header.data(), header.size());
  appendChunk(png, "IDAT", packed.data(), packedSize);
  appendChunk(png, "IEND", nullptr, 0);
  return png;
}

std::string writePngFile(const RgbaPixels& image, const std::filesystem::path& target, PngRows rows, int zlibLevel) {
  if (image.data == nullptr) {
    return "nothing to save";
  }
  const std::vector<std::uint8_t> png = encodePng(image, zlibLevel, rows);
  if (png.empty()) return "encoding failed: the pixels could not be compressed";
  return posix::replaceFileDurably(target, png);
}

bool writePngAtomically(const RgbaPixels& image, const std::filesystem::path& target, int zlibLevel) {
  const std::string error = writePngFile(image, target, PngRows::TopDown, zlibLevel);
  if (!error.empty()) {
    engine::log("image could not be saved: %s (%s)", target.string().c_str(), error.c_str());
  }
  return error.empty();
}

}  // namespace engine
