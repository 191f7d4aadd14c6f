// The writable folder in the page: the browser keeps it in IndexedDB (mounted and loaded by the
// page before the game starts, see web/src/pre.js). The game writes files as on the desktop; this
// watch notices when the folder's files changed and has the page store them and offer the photo
// (`quillabyPage.dataChanged()`). A save writes a temporary file and renames it over the old one,
// so what is stored is always a whole file: the new photo, or the previous one.
//
// Ownership: none; it reads engine::Files::writableFolder(). Units: frames.
#pragma once

#include <optional>
#include <string>

namespace engine::web {

class DataFolderWatch {
 public:
  // Looks at the folder every few frames and tells the page once per change.
  void noticeChanges();

 private:
  static constexpr int kFramesBetweenLooks = 10;
  int frames_ = 0;
  std::optional<std::string> seen_;  // the names, sizes and times of the files at the last look
};

}  // namespace engine::web
