#include "engine/platform/desktop/DesktopWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app/Director.hpp"
#include "engine/app/ProcessState.hpp"
#include "engine/core/Log.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/platform/desktop/ProcessAge.hpp"
#include "engine/platform/sdl/InputEvents.hpp"
#include "frame/RendererSdl.hpp"

namespace engine::desktop {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// The longest step the game is given after a stall: it loses that time instead of catching up.
constexpr double kLongestStep = 4 * kFrameSeconds;

double secondsSince(Uint64 start, Uint64 now) {
  return static_cast<double>(now - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Where the kernel does not say when the process started: the program's start as near as the
// program can tell, set before main runs, once the libraries are loaded (10 ms or so late).
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

// How long frames took: the first one's showing after the program's start, the longest ones
// with the game's clock and the screen they were on, and how many went over a 60th of a second
// (Android's slow frame).
class FrameReport {
 public:
  void firstShown() {
    const std::optional<double> age = processAgeSeconds();
    firstMs_ = age ? 1000.0 * *age
                   : std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
  }
  void frame(double ms, double clock) {
    ++frames_;
    if (ms > 1000.0 / 60.0) ++slow_;
    const engine::Scene* scene = engine::Director::instance().runningScene();
    longest_.push_back({ms, clock, scene != nullptr ? scene->screenName() : std::string("no scene")});
    std::sort(longest_.begin(), longest_.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
    if (longest_.size() > 5) longest_.pop_back();
  }
  void print(std::ostream& out) const {
    char line[160];
    std::snprintf(line, sizeof line, "frames: first shown %.1f ms after the program started; %llu frames, %llu over 16.7 ms",
                  firstMs_, static_cast<unsigned long long>(frames_), static_cast<unsigned long long>(slow_));
    out << line << '\n';
    for (const Frame& f : longest_) {
      std::snprintf(line, sizeof line, "frames: %.2f ms at %.3f s (%s)", f.ms, f.clock, f.screen.c_str());
      out << line << '\n';
    }
  }

 private:
  struct Frame {
    double ms;
    double clock;
    std::string screen;
  };
  double firstMs_ = 0.0;
  std::uint64_t frames_ = 0;
  std::uint64_t slow_ = 0;
  std::vector<Frame> longest_;
};

// Turns SDL's events into the game's input and lifecycle calls.
class EventPump {
 public:
  EventPump(engine::Application& app, WindowView& view) : app_(app), view_(view), input_(view, director_) {}

  // Handles every waiting event; false once the window is to close.
  bool pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (!handle(e)) return false;
    }
    return true;
  }
  bool inBackground() const { return background_; }
  // Whether the game came back from the background since the last call.
  bool takeReturn() { return std::exchange(returned_, false); }

 private:
  bool handle(const SDL_Event& e) {
    // First, so that a touch the window loses ends before the game goes to the background.
    input_.handle(e);
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        windowEvent(e.window);
        return e.window.event != SDL_WINDOWEVENT_CLOSE;
      case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
      default:
        break;
    }
    return true;
  }

  void windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
        view_.followWindowSize();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        enterBackground();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        enterForeground();
        break;
      default:
        break;
    }
  }

  void enterBackground() {
    input_.cancelTouch();
    if (background_) return;
    background_ = true;
    app_.applicationDidEnterBackground();
  }
  void enterForeground() {
    if (!background_) return;
    background_ = false;
    returned_ = true;
    app_.applicationWillEnterForeground();
  }

  engine::Application& app_;
  WindowView& view_;
  sdl::DirectorInput director_;
  sdl::InputEvents input_;
  bool background_ = false;
  bool returned_ = false;
};

bool isWindowless(const std::string& driver) { return driver == "dummy" || driver == "offscreen"; }

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

WindowView::WindowView(const std::string& name, SDL_Window* window, engine::Size size)
    : GLView(name, size), window_(window) {}

WindowView::~WindowView() {
  renderer_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

std::unique_ptr<WindowView> WindowView::open(const std::string& name) {
  SDL_Rect usable{0, 0, 768, 1024};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    usable = {0, 0, 768, 1024};
  }
  // Room for the title bar and the frame, which the usable area does not leave out.
  const engine::Size size = fittedWindowSize(
      {static_cast<float>(usable.w), static_cast<float>(std::max(0, usable.h - 64))});
  SDL_Window* window =
      SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                       static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    engine::log("the window could not be opened: %s", SDL_GetError());
    return nullptr;
  }
  auto view = std::unique_ptr<WindowView>(new WindowView(name, window, size));
  // The renderer at once, before the game builds its first screen: making it is the longest
  // step of the start, and the first screen's images are decoded meanwhile where the game asked
  // for them ahead. Without one (one log line from the engine) the game still runs, undrawn.
  view->renderer_ = engine::Renderer::Sdl::forWindow(window);
  view->followWindowSize();
  return view;
}

void WindowView::followWindowSize() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0) setFrameSize({static_cast<float>(w), static_cast<float>(h)});
}

engine::Size fittedWindowSize(engine::Size usable) {
  const float k = std::clamp(std::min(usable.width / 768.0f, usable.height / 1024.0f), 0.25f, 1.0f);
  return {std::floor(768.0f * k), std::floor(1024.0f * k)};
}

std::string displayProblem() {
  const std::string asked = environment("SDL_VIDEODRIVER");
  if (isWindowless(asked)) return "no display: SDL_VIDEODRIVER is \"" + asked + "\"";
  const std::string x11 = environment("DISPLAY");
  const std::string wayland = environment("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty()) return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  // SDL tries only the kind of display that is named, so that it neither reports on the other
  // kind nor settles for a windowless driver.
  if (asked.empty() && (x11.empty() || wayland.empty())) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11.empty() ? "wayland" : "x11");
  }
  std::string named;
  if (!x11.empty()) named = "the display \"" + x11 + "\"";
  if (!wayland.empty()) named += (named.empty() ? "" : " or ") + std::string("the Wayland display \"") + wayland + "\"";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return "cannot open " + named + " (" + SDL_GetError() + ")";
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (isWindowless(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "cannot open " + named + " (SDL offers only its \"" + driver + "\" driver)";
  }
  return {};
}

namespace {

// Launches the game with a window for its view. Null, with a log line and the director reset,
// when the game did not launch or made no view.
WindowView* launch(engine::Application& app) {
  auto& director = engine::Director::instance();
  engine::GLView::setFactory([](const std::string& name) -> std::unique_ptr<engine::GLView> {
    return WindowView::open(name);
  });
  // A mouse is a mouse: SDL need not invent touches from it, the pump turns clicks into touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");

  app.initGLContextAttrs();
  // The sound starts once the first frame shows (the director opens the device then), so the
  // start does not wait for SDL_mixer to load and the device to open.
  director.audio().holdDevice();
  const bool launched = app.applicationDidFinishLaunching();
  auto* view = dynamic_cast<WindowView*>(director.openGLView());
  if (!launched || view == nullptr) {
    engine::log(launched ? "the game runs without a window: nothing to show" : "the game did not launch");
    engine::resetProcessState();
    return nullptr;
  }
  return view;
}

}  // namespace

int runInWindow(engine::Application& app, const WindowRunOptions& options, std::ostream& out) {
  WindowView* view = launch(app);
  if (view == nullptr) return 1;
  auto& director = engine::Director::instance();
  engine::Renderer* renderer = view->renderer();
  director.setFrameRenderer(renderer);
  if (renderer != nullptr) renderer->prepareOffscreen(director.winSize());

  double clock = 0.0;
  EventPump pump(app, *view);
  bool going = !options.launched || options.launched(renderer);

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  // The frame interval the game asked for (1/60 s).
  const double interval = director.animationInterval() > 0 ? director.animationInterval() : kFrameSeconds;
  const auto frameTicks = static_cast<Uint64>(static_cast<double>(frequency) * interval);
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 deadline = last + frameTicks;
  FrameReport report;
  bool shown = false;
  Uint64 frameStart = last;
  while (going && pump.pump()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::min(secondsSince(last, now), kLongestStep);
    // Back from the background the game goes on from where it stopped, not by the time away.
    if (pump.takeReturn()) dt = interval;
    last = now;
    clock += dt;
    director.mainLoop(dt);
    if (!shown) {
      report.firstShown();
      shown = true;
    }
    if (options.afterFrame) going = options.afterFrame(clock);

    // Vsync usually paces the loop already; this keeps it at 60 where there is none.
    const Uint64 after = SDL_GetPerformanceCounter();
    report.frame(1000.0 * secondsSince(frameStart, after), clock);
    if (after < deadline) {
      SDL_Delay(static_cast<Uint32>((deadline - after) * 1000 / frequency));
      deadline += frameTicks;
    } else {
      deadline = after + frameTicks;
    }
    frameStart = SDL_GetPerformanceCounter();
  }

  if (options.frameReport) report.print(out);
  director.setFrameRenderer(nullptr);
  engine::resetProcessState();
  return 0;
}

}  // namespace engine::desktop
