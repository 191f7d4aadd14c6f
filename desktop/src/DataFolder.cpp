#include "desktop/DataFolder.hpp"

#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.hpp"

namespace desktop {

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
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    engine::log("writable folder %s could not be created (%s); nothing will be saved", folder.string().c_str(),
                ec.message().c_str());
    return false;
  }
  const auto probe = folder / (".write-test-" + std::to_string(::getpid()));
  bool writable = false;
  {
    std::ofstream out(probe, std::ios::binary);
    writable = out && (out << 'x') && out.flush();
  }
  std::filesystem::remove(probe, ec);
  if (!writable) {
    engine::log("writable folder %s does not accept files; nothing will be saved", folder.string().c_str());
  }
  return writable;
}

}  // namespace desktop
