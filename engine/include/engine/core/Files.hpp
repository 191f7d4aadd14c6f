// Where the game's files live: the read-only asset folder it loads images, sounds and particle
// files from, and the app's writable folder. Asset names are relative names inside the asset
// folder; anything that would reach outside it (absolute paths, "..") is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  static void setAssetRoot(std::filesystem::path root);
  static const std::filesystem::path& assetRoot();

  static void setWritableFolder(std::filesystem::path folder);
  static const std::filesystem::path& writableFolder();

  // The path of an asset, or nothing (with a log line) when the name is empty or unsafe.
  static std::optional<std::filesystem::path> resolveAsset(std::string_view name);

  // The whole content of an asset, or nothing (with a log line) when it is missing or unreadable.
  static std::optional<std::vector<std::uint8_t>> readAsset(std::string_view name);

  // Whether the name stays inside its folder: relative, no "..", no empty name.
  static bool isSafeRelativeName(std::string_view name);
};

}  // namespace engine
