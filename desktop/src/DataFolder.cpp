/*
 * Chooses the per-user folder for saved data and tests whether a folder takes files. The choice
 * only builds a path. The test creates the folder if needed, logs the reason for a failure and
 * returns false.
 */
#include "desktop/DataFolder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.hpp"

namespace desktop {

// With data home "/data" the result is "/data/quillaby"; with "data" it is passed over and home
// "/home/u" gives "/home/u/.local/share/quillaby". Null or empty values fall through to the
// temporary folder.
std::filesystem::path defaultDataFolder(const char* xdgDataHome, const char* home) {
  // The XDG rules ignore a relative data home.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    return std::filesystem::path(xdgDataHome) / "quillaby";
  }
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "quillaby";
  }
  std::error_code ec;
  const auto temp = std::filesystem::temp_directory_path(ec);
  return (ec ? std::filesystem::path("/tmp") : temp) / "quillaby";
}

bool prepareWritableFolder(const std::filesystem::path& folder) {
  const std::string shown = folder.string();
  std::error_code ec;
  const auto state = std::filesystem::status(folder, ec);
  // Tested before ec, because a missing path may set ec as well and is no failure here.
  if (state.type() == std::filesystem::file_type::not_found) {
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      engine::log("the data folder %s could not be created (%s); nothing will be saved", shown.c_str(),
                  ec.message().c_str());
      return false;
    }
  } else if (ec) {
    engine::log("the data folder %s cannot be reached (%s); nothing will be saved", shown.c_str(),
                ec.message().c_str());
    return false;
  } else if (!std::filesystem::is_directory(state)) {
    engine::log("the data folder %s is not a folder; nothing will be saved", shown.c_str());
    return false;
  }
  // Rights say little (root, read-only mounts, access lists): a file written and removed again says it all.
  const auto probe = folder / (".write-test-" + std::to_string(::getpid()));
  // O_EXCL refuses a name that exists, so the probe never overwrites a file, and the process id
  // keeps two running games apart.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  int error = errno;
  if (fd >= 0) {
    const bool written = ::write(fd, "x", 1) == 1;
    // Saved at once, since the close and unlink below may change errno before it is logged.
    error = errno;
    const bool closed = ::close(fd) == 0;
    if (!closed) error = errno;
    ::unlink(probe.c_str());
    if (written && closed) return true;
  }
  engine::log("the data folder %s does not accept files (%s); nothing will be saved", shown.c_str(),
              std::strerror(error));
  return false;
}

}  // namespace desktop
