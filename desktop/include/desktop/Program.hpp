// The `quillaby` program: reads the command line, sets up the asset and writable folders and
// the random source, and starts one of its three ways of running: the game in a window, a script
// headless, or the demo tour (in the window, or headless where there is no display).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/app/Application.hpp"

namespace desktop {

struct ProgramDefaults {
  std::filesystem::path assetFolder;  // used when --assets is not given
  // The files the game loads by name: an asset folder with none of them stops the start (empty:
  // any folder will do).
  std::vector<std::string> assetNames;
  std::string programName = "quillaby";
};

// Returns the process's exit code. Output (event lines, help) goes to `out`, messages to `err`,
// each line after the program's name and ": ". From the call on, the game's log goes to `err`
// the same way (so `err` must outlive the process's logging). Output that could not be written
// makes the exit code 1 (when it would have been 0), with one line on `err`.
int runProgram(const std::vector<std::string>& args, engine::Application& app, const ProgramDefaults& defaults,
               std::ostream& out, std::ostream& err);

}  // namespace desktop

namespace desktop {

// The asset folder the build made when it exists, else "assets" next to the program.
std::filesystem::path defaultAssetFolder(const std::filesystem::path& builtIn);

}  // namespace desktop
