#include "engine/core/Files.hpp"

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

std::filesystem::path& assetRootStorage() {
  static std::filesystem::path root = "assets";
  return root;
}

std::filesystem::path& writableStorage() {
  static std::filesystem::path folder = ".";
  return folder;
}

}  // namespace

void Files::setAssetRoot(std::filesystem::path root) { assetRootStorage() = std::move(root); }
const std::filesystem::path& Files::assetRoot() { return assetRootStorage(); }

void Files::setWritableFolder(std::filesystem::path folder) { writableStorage() = std::move(folder); }
const std::filesystem::path& Files::writableFolder() { return writableStorage(); }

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
  if (!isSafeRelativeName(name)) {
    engine::log("asset name refused (must be a relative name inside the asset folder): \"%.*s\"",
                static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  return assetRoot() / std::filesystem::path(std::string(name));
}

std::optional<std::vector<std::uint8_t>> Files::readAsset(std::string_view name) {
  const auto path = resolveAsset(name);
  if (!path) {
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    engine::log("asset missing or unreadable: %s", path->string().c_str());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    engine::log("asset could not be read: %s", path->string().c_str());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
