// The game played in its window (engine/platform/desktop), with a script when one is given: the
// script makes the same calls the mouse and keyboard make, and its shots are the window as it is
// drawn.
//
// Ownership: nothing is kept past the call. Units: the script's design points and seconds.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "desktop/Script.hpp"
#include "engine/app/Application.hpp"

namespace desktop {

struct WindowPlayOptions {
  // Played in the window when set, and the window closes when it ends.
  std::optional<std::vector<ScriptCommand>> script;
  std::filesystem::path shotFolder;
  // Prints the frame report (DesktopWindow.hpp) when the window closes.
  bool frameReport = false;
};

// Launches the game in a window and runs it until the window is closed (or the script ends).
// Expects SDL's video to be initialised. The script's lines go to `out`. Returns the exit code.
int playInWindow(engine::Application& app, const WindowPlayOptions& options, std::ostream& out);

}  // namespace desktop
