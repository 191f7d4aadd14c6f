// The desktop game in a real window: the display it opens on, the view the game asks for (a
// resizable SDL window titled with the view's name), the frame loop at 60 frames per second, and
// SDL's events turned into the engine's touches, keys (InputEvents.hpp) and background and
// foreground calls. What plays along with the game (a script) comes in through the options.
//
// Ownership: the window and its renderer belong to their view, which the director owns once the
// game has made it; the renderer borrows the window and goes before it.
// Units: window coordinates (pixels of the window, origin top-left) in, design points out; the
// clock in seconds since launch.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/app/Application.hpp"
#include "engine/app/GLView.hpp"

struct SDL_Window;

namespace engine {
class Renderer;
}

namespace engine::desktop {

class WindowView final : public GLView {
 public:
  // A window of 768 x 1024 scaled down to fit the screen's usable area. Null, with a log line,
  // when SDL cannot make one.
  static std::unique_ptr<WindowView> open(const std::string& name);
  ~WindowView() override;

  SDL_Window* window() const { return window_; }
  // Null where SDL could make no renderer for the window.
  Renderer* renderer() const { return renderer_.get(); }
  // Takes the window's size as the frame size again (after a resize).
  void followWindowSize();

 private:
  WindowView(const std::string& name, SDL_Window* window, Size size);
  SDL_Window* window_;
  std::unique_ptr<Renderer> renderer_;  // goes before the window
};

// The largest size of the 768 x 1024 canvas's shape that fits the usable area, never larger than
// 768 x 1024 and never smaller than a quarter of it.
Size fittedWindowSize(Size usable);

// Why there is no display to open a window on, naming the display that cannot be opened; empty
// when there is one. Initialises SDL's video when it can.
std::string displayProblem();

struct WindowRunOptions {
  // Called once the game has launched, before its first frame, with the window's renderer (null
  // where SDL could make none); false closes the window at once.
  std::function<bool(Renderer* renderer)> launched;
  // Called after every frame with the game's clock, moved on for that frame; false closes the
  // window.
  std::function<bool(double clock)> afterFrame;
  // Prints, when the window closes, how long after the program's start the first frame was
  // shown and the longest frames (events, update, drawing, presenting and what afterFrame did;
  // the wait for the next frame left out).
  bool frameReport = false;
};

// Launches the game in a window and runs it until the window is closed (or a hook says so).
// Expects SDL's video to be initialised. The frame report goes to `out`. Returns the exit code.
int runInWindow(Application& app, const WindowRunOptions& options, std::ostream& out);

}  // namespace engine::desktop
