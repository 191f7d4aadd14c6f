// Where the game's files live: the read-only asset folder it loads images, sounds and particle
// files from, and the app's writable folder. Asset names are relative names inside the asset
// folder; anything that would reach outside it (absolute paths, "..") is refused. There is no
// writable folder until one is set: until then nothing is written.
//
// The two folders are set once, before the engine starts, and read-only after: the first read of
// either fixes both, and a later set is refused (false, one log line) until the engine's run ends
// (resetProcessState, engine/app/ProcessState.hpp). A decode worker, a sound or a particle file
// therefore never sees the folder change under it; a test that needs other folders starts a
// fresh engine. The folders are set on the main thread; once fixed, any thread may read them.
//
// Reading never throws and never blocks: only regular files of at most a given size are read
// (a folder, a FIFO, a device or an oversized file under an asset's name is refused before any
// byte is read), in one pass into a buffer of the file's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  // Larger than any image, sound or particle file the game ships.
  static constexpr std::size_t kMaxAssetBytes = std::size_t{64} << 20;

  // Whether the folder was taken: false, with a log line, once the folders are fixed.
  static bool setAssetRoot(std::filesystem::path root);
  static bool setWritableFolder(std::filesystem::path folder);
  // Reading either folder fixes both.
  static const std::filesystem::path& assetRoot();
  // Empty while none was set.
  static const std::filesystem::path& writableFolder();
  // Where the file of that name goes in the writable folder, or nothing when the name is unsafe
  // (one log line each time) or no writable folder was set (one log line in the run).
  static std::optional<std::filesystem::path> writablePath(std::string_view name);

  // The path of an asset, or nothing (with a log line) when the name is empty or unsafe. The
  // two-argument forms read inside `root` instead of the asset root: a worker thread is handed
  // the folder by the thread that asked, and reads no process state.
  static std::optional<std::filesystem::path> resolveAsset(std::string_view name);
  static std::optional<std::filesystem::path> resolveAsset(std::string_view name, const std::filesystem::path& root);

  // The whole content of an asset, or nothing (with one log line) when it is missing, not a
  // regular file, larger than kMaxAssetBytes or unreadable.
  static std::optional<std::vector<std::uint8_t>> readAsset(std::string_view name);
  static std::optional<std::vector<std::uint8_t>> readAsset(std::string_view name, const std::filesystem::path& root);

  // The whole content of any file of at most `maxBytes`, or nothing with the reason in `problem`
  // ("is a folder", "is larger than 64 MiB", ...). Logs nothing.
  static std::optional<std::vector<std::uint8_t>> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                                  std::string& problem);

  // Whether the name stays inside its folder: relative, no "..", no empty name.
  static bool isSafeRelativeName(std::string_view name);

 private:
  friend void resetProcessState();
  // The folders open for setting again, as they are: the run that read them has ended.
  static void reopenRoots();
};

}  // namespace engine
