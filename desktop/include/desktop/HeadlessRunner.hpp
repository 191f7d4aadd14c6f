// The headless script runner: the game with no window and no sound device, fixed frames of
// 1/60 s run as fast as the machine allows, a script of touches and keys applied at their times,
// and every recorded event printed as it happens, prefixed by the runner's clock:
//
//   [  12.017] log: x= 384.000000  y = 512.000000
//   [  12.017] audio: effect click.mp3 loop=0
//   [  12.017] scene: level_screen move-in-left 1.0
//
// The script's own lines (dumps, shots) have the same prefix (RunnerOutput.hpp).
// The run ends right after the last command has been applied (and its gesture finished), or at
// `quit`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "desktop/Script.hpp"
#include "engine/app/Application.hpp"

namespace desktop {

// Writes a picture of the running scene into a PNG file; false with the reason on failure.
using ShotWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;

struct RunnerOptions {
  std::uint64_t seed = 1;
  // Where relative shot names land; empty: the current folder.
  std::filesystem::path shotFolder;
  // How shots are taken; empty: the headless software renderer at 768 x 1024.
  ShotWriter writeShot;
};

// While one exists, SIGINT and SIGTERM (Ctrl-C, a kill) no longer end the process at once: the
// headless loops see caught() and stop cleanly after the frame in progress, the game torn down as
// at any end. SDL is told to install no handlers of its own, which would swallow both signals.
class StopOnSignals {
 public:
  StopOnSignals();
  ~StopOnSignals();
  StopOnSignals(const StopOnSignals&) = delete;
  StopOnSignals& operator=(const StopOnSignals&) = delete;
  // The signal caught, or 0.
  static int caught();
  // The exit code for a run stopped by `signal`: 128 + its number (130, 143).
  static int exitCode(int signal) { return 128 + signal; }
};

// Launches the application and plays the script to its end; returns the exit code (0, 1 when
// the application would not launch, 130 or 143 when SIGINT or SIGTERM stopped the run).
int runHeadless(engine::Application& app, const std::vector<ScriptCommand>& script, const RunnerOptions& options,
                std::ostream& out);

}  // namespace desktop
