#include "game/dressup/PhotoSaver.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"

namespace {

// PNG bytes of the picture turned upright, or the reason there are none. Stored rows never
// compress worse than this bound, so one buffer is enough.
std::string encode_upright(const SDL_Surface* upside_down, std::vector<std::uint8_t>& png) {
  SDL_Surface* upright = SDL_CreateRGBSurfaceWithFormat(0, upside_down->w, upside_down->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (upright == nullptr) {
    return SDL_GetError();
  }
  const auto row_bytes = static_cast<std::size_t>(upside_down->w) * 4;
  const auto* from = static_cast<const std::uint8_t*>(upside_down->pixels);
  auto* to = static_cast<std::uint8_t*>(upright->pixels);
  for (int y = 0; y < upside_down->h; ++y) {
    std::memcpy(to + std::ptrdiff_t(y) * upright->pitch,
                from + std::ptrdiff_t(upside_down->h - 1 - y) * upside_down->pitch, row_bytes);
  }
  png.resize(row_bytes * std::size_t(upside_down->h) * 11 / 10 + 65536);
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  std::string error;
  if (memory == nullptr || IMG_SavePNG_RW(upright, memory, 0) != 0) {
    error = IMG_GetError();
  } else {
    png.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
  }
  if (memory != nullptr) {
    SDL_RWclose(memory);
  }
  SDL_FreeSurface(upright);
  return error;
}

// Writes the bytes to a fresh file and flushes them to the disk.
std::string write_durably(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return std::strerror(errno);
  }
  std::string error;
  for (std::size_t written = 0; written < bytes.size() && error.empty();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno != EINTR) {
      error = std::strerror(errno);
    } else if (n > 0) {
      written += std::size_t(n);
    }
  }
  if (error.empty() && ::fsync(fd) != 0) {
    error = std::strerror(errno);
  }
  if (::close(fd) != 0 && error.empty()) {
    error = std::strerror(errno);
  }
  return error;
}

// The whole save, run on the worker: nothing here logs (the log belongs to the main thread).
std::string save_upright(const SDL_Surface* upside_down, const std::filesystem::path& target) {
  std::vector<std::uint8_t> png;
  if (std::string error = encode_upright(upside_down, png); !error.empty()) {
    return "encoding failed: " + error;
  }
  // Unique across processes and savers writing into the same folder.
  static std::atomic<unsigned> writes{0};
  const std::filesystem::path temporary = target.parent_path() / ("." + target.filename().string() + ".writing-" +
                                                                   std::to_string(::getpid()) + "-" +
                                                                   std::to_string(writes.fetch_add(1)));
  std::string error = write_durably(temporary, png);
  if (error.empty()) {
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    error = ec.message();
    if (!ec) return {};
  }
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return error;
}

}  // namespace

PhotoSaver::~PhotoSaver() { wait(); }

void PhotoSaver::save(std::shared_ptr<engine::Texture> upside_down, std::filesystem::path target) {
  Photo photo{std::move(upside_down), std::move(target)};
  if (busy()) {
    waiting_ = std::move(photo);
  } else {
    start(std::move(photo));
  }
}

void PhotoSaver::start(Photo photo) {
  writing_ = std::move(photo);
  if (writing_.picture == nullptr || writing_.picture->surface() == nullptr) {
    last_saved_ = false;
    engine::log("photo could not be saved: %s (nothing was drawn)", writing_.target.string().c_str());
    writing_ = {};
    return;
  }
  done_ = false;
  worker_ = std::thread([this, surface = writing_.picture->surface()] {
    failure_ = save_upright(surface, writing_.target);
    done_ = true;
  });
}

bool PhotoSaver::collect_if_done() {
  if (busy() && done_) {
    collect();
  }
  if (!busy() && waiting_) {
    Photo next = std::move(*waiting_);
    waiting_.reset();
    start(std::move(next));
  }
  return !busy() && !waiting_;
}

void PhotoSaver::wait() {
  while (busy()) {
    collect();
    collect_if_done();
  }
}

void PhotoSaver::collect() {
  worker_.join();
  last_saved_ = failure_.empty();
  if (!last_saved_) {
    engine::log("photo could not be saved: %s (%s)", writing_.target.string().c_str(), failure_.c_str());
  }
  writing_ = {};
}
