// The game's art in a folder of the test's own, with some files changed: every shipped file is
// linked in, but each one named is written with the given content instead, or left out where the
// content is none. A game is started on it (the fixture's asset folder), since the asset folder
// cannot change under a running engine.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "support/TempFolder.hpp"
#include "support/TestFolders.hpp"

namespace testsupport {

class ChangedArt {
 public:
  // File name -> its content, or nothing for a file that is missing.
  using Changes = std::map<std::string, std::optional<std::string>>;

  explicit ChangedArt(const Changes& changes) {
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::assetFolder())) {
      const std::string name = entry.path().filename().string();
      if (!changes.contains(name)) std::filesystem::create_symlink(entry.path(), folder_.path() / name);
    }
    for (const auto& [name, content] : changes) {
      if (content) std::ofstream(folder_.path() / name, std::ios::binary) << *content;
    }
  }

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};

}  // namespace testsupport
