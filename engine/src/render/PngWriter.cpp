#include "engine/render/PngWriter.hpp"

#include <SDL.h>
#include <zlib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

constexpr std::string_view kWritingMark = ".writing-";

// Unique within the process and across processes writing into the same folder; the pid in the
// name tells a file whose writer is gone from one being written.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string leaf = "." + target.filename().string() + std::string(kWritingMark) + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return target.parent_path() / leaf;
}

// The writer's pid in a temporary file's name, or 0 when the name is not one of ours.
pid_t writerOf(std::string_view leaf) {
  const std::size_t mark = leaf.rfind(kWritingMark);
  if (leaf.size() < 2 || leaf[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
  const char* at = leaf.data() + mark + kWritingMark.size();
  const char* end = leaf.data() + leaf.size();
  long pid = 0;
  unsigned long n = 0;
  auto parsed = std::from_chars(at, end, pid);
  if (parsed.ec != std::errc{} || pid <= 0 || parsed.ptr == end || *parsed.ptr != '-') return 0;
  parsed = std::from_chars(parsed.ptr + 1, end, n);
  if (parsed.ec != std::errc{} || parsed.ptr != end) return 0;
  return static_cast<pid_t>(pid);
}

bool isRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Flushes the folder itself, where a rename is recorded.
std::string flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::string("the folder could not be flushed: ") + std::strerror(errno);
  std::string error;
  // Some file systems cannot flush a folder at all (EINVAL): nothing more can be done there.
  if (::fsync(fd) != 0 && errno != EINVAL) error = std::string("the folder could not be flushed: ") + std::strerror(errno);
  ::close(fd);
  return error;
}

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

// Writes the encoded file and flushes it to the disk; the error text on failure.
std::string writeDurably(const std::vector<std::uint8_t>& png, const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return std::strerror(errno);
  }
  std::string error = writeAllBytes(fd, png, ::write);
  if (error.empty() && ::fsync(fd) != 0) {
    error = std::strerror(errno);
  }
  if (::close(fd) != 0 && error.empty()) {
    error = std::strerror(errno);
  }
  return error;
}

}  // namespace

std::string writeAllBytes(int fd, const std::vector<std::uint8_t>& bytes, WriteCall write) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? std::strerror(errno) : "the disk took no more";
    done += static_cast<std::size_t>(n);
  }
  return {};
}

std::vector<std::uint8_t> encodePng(SDL_Surface* image, int zlibLevel, PngRows rows) {
  if (image == nullptr) {
    SDL_SetError("no image");
    return {};
  }
  SDL_Surface* rgba = image->format->format == SDL_PIXELFORMAT_RGBA32
                          ? image
                          : SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    return {};
  }
  const auto w = static_cast<std::size_t>(rgba->w);
  const auto h = static_cast<std::size_t>(rgba->h);
  const std::size_t rowBytes = w * 4;
  std::vector<std::uint8_t> filtered;
  filtered.reserve((rowBytes + 1) * h);
  const std::vector<std::uint8_t> zeros(rowBytes, 0);
  const bool locked = SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) == 0;
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  const auto pitch = static_cast<std::ptrdiff_t>(rgba->pitch);
  // Stored bottom up, the row written next lies one pitch lower in memory.
  const std::ptrdiff_t step = rows == PngRows::BottomUp ? -pitch : pitch;
  const std::uint8_t* row = rows == PngRows::BottomUp && h > 0 ? pixels + static_cast<std::ptrdiff_t>(h - 1) * pitch : pixels;
  for (std::size_t y = 0; y < h; ++y, row += step) {
    appendPaethRow(filtered, row, y > 0 ? row - step : zeros.data(), rowBytes);
  }
  if (locked) SDL_UnlockSurface(rgba);
  if (rgba != image) SDL_FreeSurface(rgba);

  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                std::clamp(zlibLevel, 0, 9)) != Z_OK) {
    SDL_SetError("the pixels could not be compressed");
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

std::string writePngFile(SDL_Surface* image, const std::filesystem::path& target, PngRows rows, int zlibLevel) {
  if (image == nullptr) {
    return "nothing to save";
  }
  const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path temporary = temporaryBeside(folder / target.filename());
  const std::vector<std::uint8_t> png = encodePng(image, zlibLevel, rows);
  std::string error = png.empty() ? "encoding failed: " + std::string(SDL_GetError()) : writeDurably(png, temporary);
  if (error.empty()) {
    std::filesystem::rename(temporary, target, ec);
    if (!ec) return flushFolder(folder);
    error = ec.message();
  }
  std::filesystem::remove(temporary, ec);
  return error;
}

bool writePngAtomically(SDL_Surface* image, const std::filesystem::path& target, int zlibLevel) {
  const std::string error = writePngFile(image, target, PngRows::TopDown, zlibLevel);
  if (!error.empty()) {
    engine::log("image could not be saved: %s (%s)", target.string().c_str(), error.c_str());
  }
  return error.empty();
}

void removeAbandonedPngTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const pid_t writer = writerOf(it->path().filename().string());
    std::error_code kind;
    if (writer == 0 || isRunning(writer) || !it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    std::error_code removed;
    std::filesystem::remove(it->path(), removed);
    if (removed) {
      engine::log("the unfinished save %s could not be removed (%s)", it->path().string().c_str(),
                  removed.message().c_str());
    } else {
      engine::log("removed the unfinished save %s: its program was stopped while writing it",
                  it->path().string().c_str());
    }
  }
}

}  // namespace engine
