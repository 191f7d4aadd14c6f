#include "engine/render/PngWriter.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Unique within the process and across processes writing into the same folder.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string leaf = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return target.parent_path() / leaf;
}

// Encodes and writes the PNG and flushes it to the disk; the error text on failure.
std::string writeDurably(SDL_Surface* image, const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return std::strerror(errno);
  }
  FILE* stream = ::fdopen(fd, "wb");
  if (stream == nullptr) {
    const std::string error = std::strerror(errno);
    ::close(fd);
    return error;
  }
  SDL_RWops* rw = SDL_RWFromFP(stream, SDL_FALSE);
  std::string error;
  if (rw == nullptr) {
    error = SDL_GetError();
  } else {
    if (IMG_SavePNG_RW(image, rw, 0) != 0) {
      error = IMG_GetError();
    }
    SDL_RWclose(rw);
  }
  if (error.empty() && (std::fflush(stream) != 0 || ::fsync(fileno(stream)) != 0)) {
    error = std::strerror(errno);
  }
  if (std::fclose(stream) != 0 && error.empty()) {
    error = std::strerror(errno);
  }
  return error;
}

}  // namespace

bool writePngAtomically(SDL_Surface* image, const std::filesystem::path& target) {
  if (image == nullptr) {
    engine::log("image could not be saved: %s (nothing to save)", target.string().c_str());
    return false;
  }
  const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path temporary = temporaryBeside(folder / target.filename());
  std::string error = writeDurably(image, temporary);
  if (error.empty()) {
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
      error = ec.message();
    }
  }
  if (!error.empty()) {
    std::filesystem::remove(temporary, ec);
    engine::log("image could not be saved: %s (%s)", target.string().c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
