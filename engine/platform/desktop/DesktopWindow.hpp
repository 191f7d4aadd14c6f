// The desktop game in a real window: the view the game asks for (a resizable SDL window titled
// with the view's name), the frame loop at 60 frames per second, and the mouse, touch, key and
// window events turned into the engine's touches, back key and background/foreground calls.
//
// Ownership: the window and its renderer belong to their view, which the director owns once the
// game has made it; the renderer borrows the window and goes before it.
// Units: window coordinates (pixels of the window, origin top-left) in, design points out.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/Script.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/GLView.hpp"
#include "engine/scene/Listeners.hpp"

struct SDL_Window;

namespace engine {
class Renderer;
}

namespace desktop {

class WindowView final : public engine::GLView {
 public:
  // A window of 768 x 1024 scaled down to fit the screen's usable area. Null, with a log line,
  // when SDL cannot make one.
  static std::unique_ptr<WindowView> open(const std::string& name);
  ~WindowView() override;

  SDL_Window* window() const { return window_; }
  // Null where SDL could make no renderer for the window.
  engine::Renderer* renderer() const { return renderer_.get(); }
  // Takes the window's size as the frame size again (after a resize).
  void followWindowSize();

 private:
  WindowView(const std::string& name, SDL_Window* window, engine::Size size);
  SDL_Window* window_;
  std::unique_ptr<engine::Renderer> renderer_;  // goes before the window
};

// The largest size of the 768 x 1024 canvas's shape that fits the usable area, never larger than
// 768 x 1024 and never smaller than a quarter of it.
engine::Size fittedWindowSize(engine::Size usable);

// The engine's key for an SDL scancode: Escape, Backspace and the Android back key are the back
// key, the menu key is the menu key, anything else is another key.
engine::KeyCode keyFor(int sdlScancode);

struct WindowRunOptions {
  // Played in the window when set, and the window closes when it ends.
  std::optional<std::vector<ScriptCommand>> script;
  std::filesystem::path shotFolder;
  // Prints, when the window closes, how long after the program's start the first frame was
  // shown and the longest frames (events, update, drawing and presenting; the wait for the next
  // frame left out).
  bool frameReport = false;
};

// Launches the game in a window and runs it until the window is closed (or the script ends).
// Expects SDL's video to be initialised. Returns the exit code.
int runInWindow(engine::Application& app, const WindowRunOptions& options, std::ostream& out);

}  // namespace desktop
