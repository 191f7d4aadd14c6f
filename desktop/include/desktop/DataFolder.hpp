// The app's writable folder on the desktop: the user's data folder for the game (XDG data home)
// unless --data names another. An unusable folder is reported in one log line and the game goes
// on; only what it would have written (the dress-up photo, screenshots) is lost.
#pragma once

#include <filesystem>

namespace desktop {

// $XDG_DATA_HOME/quillaby when that is an absolute path, else $HOME/.local/share/quillaby, else
// quillaby under the system's temporary folder. Either variable may be null.
std::filesystem::path defaultDataFolder(const char* xdgDataHome, const char* home);

// Creates the folder when missing and checks that a file can be written into it. False when it
// cannot, with one log line saying what stood in the way: it could not be created, cannot be
// reached, is no folder, or does not accept files.
bool prepareWritableFolder(const std::filesystem::path& folder);

}  // namespace desktop
