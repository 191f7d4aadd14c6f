#include "engine/core/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

std::filesystem::path& assetRootStorage() {
  static std::filesystem::path root = "assets";
  return root;
}

// None until the program names one: a run that never does (a test, a tool) must not scatter
// the player's files into whatever folder it was started in.
std::filesystem::path& writableStorage() {
  static std::filesystem::path folder;
  return folder;
}

std::atomic<bool> rootsFixed{false};

// Whether a folder may be set now; logs the refusal of one that may not.
bool mayChange(const char* what, const std::filesystem::path& current, const std::filesystem::path& wanted) {
  if (!rootsFixed.load()) {
    return true;
  }
  engine::log("%s stays \"%s\", not \"%s\": the engine has read it already; it is set once, before the game starts",
              what, current.string().c_str(), wanted.string().c_str());
  return false;
}

}  // namespace

bool Files::setAssetRoot(std::filesystem::path root) {
  if (!mayChange("asset folder", assetRootStorage(), root)) return false;
  assetRootStorage() = std::move(root);
  return true;
}

bool Files::setWritableFolder(std::filesystem::path folder) {
  if (!mayChange("writable folder", writableStorage(), folder)) return false;
  writableStorage() = std::move(folder);
  return true;
}

const std::filesystem::path& Files::assetRoot() {
  rootsFixed.store(true);
  return assetRootStorage();
}

const std::filesystem::path& Files::writableFolder() {
  rootsFixed.store(true);
  return writableStorage();
}

void Files::reopenRoots() { rootsFixed.store(false); }

std::optional<std::filesystem::path> Files::writablePath(std::string_view name) {
  if (!isSafeRelativeName(name)) {
    engine::log("file name refused (must be a plain name inside the writable folder): \"%.*s\"",
                static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  const std::filesystem::path& folder = writableFolder();
  if (folder.empty()) {
    static std::atomic<bool> told{false};
    if (!told.exchange(true)) {
      engine::log("no writable folder was set: nothing is saved in this run");
    }
    return std::nullopt;
  }
  return folder / std::filesystem::path(std::string(name));
}

bool Files::isSafeRelativeName(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    return false;
  }
  const std::filesystem::path p{std::string(name)};
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
    return false;
  }
  for (const auto& part : p) {
    if (part == "..") {
      return false;
    }
  }
  return true;
}

std::optional<std::filesystem::path> Files::resolveAsset(std::string_view name) {
  return resolveAsset(name, assetRoot());
}

std::optional<std::filesystem::path> Files::resolveAsset(std::string_view name, const std::filesystem::path& root) {
  if (!isSafeRelativeName(name)) {
    engine::log("asset name refused (must be a relative name inside the asset folder): \"%.*s\"",
                static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  return root / std::filesystem::path(std::string(name));
}

std::optional<std::vector<std::uint8_t>> Files::readRegularFile(const std::filesystem::path& path,
                                                                 std::size_t maxBytes, std::string& problem) {
  // Non-blocking, so that a FIFO under the name cannot stall the open; the checks are made on
  // the opened file itself, so nothing can be swapped in between the check and the read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      problem = "is missing";
    } else if (errno == ELOOP) {
      problem = "is a symbolic link that loops or is nested too deep (ELOOP)";
    } else {
      problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
    }
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::vector<std::uint8_t>> result;
  if (::fstat(fd, &info) != 0) {
    problem = std::string("cannot be examined (") + std::strerror(errno) + ")";
  } else if (S_ISDIR(info.st_mode)) {
    problem = "is a folder, not a file";
  } else if (!S_ISREG(info.st_mode)) {
    problem = "is not a regular file (a FIFO, a device or a socket)";
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    problem = "is larger than " + std::to_string(maxBytes >> 20) + " MiB (" + std::to_string(info.st_size) + " bytes)";
  } else {
    try {
      std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
      std::size_t got = 0;
      while (got < bytes.size()) {
        const ::ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          problem = std::string("could not be read (") + std::strerror(errno) + ")";
          break;
        }
        if (n == 0) break;  // shrank since it was examined: what is there is the file
        got += static_cast<std::size_t>(n);
      }
      if (problem.empty()) {
        bytes.resize(got);
        result = std::move(bytes);
      }
    } catch (const std::bad_alloc&) {
      problem = "does not fit in memory";
    }
  }
  ::close(fd);
  return result;
}

std::optional<std::vector<std::uint8_t>> Files::readAsset(std::string_view name) {
  return readAsset(name, assetRoot());
}

std::optional<std::vector<std::uint8_t>> Files::readAsset(std::string_view name, const std::filesystem::path& root) {
  const auto path = resolveAsset(name, root);
  if (!path) {
    return std::nullopt;
  }
  std::string problem;
  auto bytes = readRegularFile(*path, kMaxAssetBytes, problem);
  if (!bytes) {
    engine::log("asset %s %s", path->string().c_str(), problem.c_str());
  }
  return bytes;
}

}  // namespace engine
