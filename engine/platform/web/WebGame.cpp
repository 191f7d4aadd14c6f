#include "WebGame.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <utility>

#include "FramebufferChecks.hpp"
#include "WebDataFolder.hpp"
#include "WebInput.hpp"
#include "engine/app/Director.hpp"
#include "engine/app/GLView.hpp"
#include "engine/core/Log.hpp"
#include "engine/frame/Renderer.hpp"
#include "frame/RendererSdl.hpp"

namespace engine::web {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Frames up to this long are played as they came (a browser drawing at 30 or 20 frames per second
// still plays in real time); a longer one is a stall, after which the game goes on by one frame
// and loses the rest. Stalls are more common here than on the desktop: the browser has no decode
// threads, so a screen's first frame decodes its images. Going on by one frame keeps the game's
// clock with the frames the player saw (a transition starts where it stood, not four frames in).
constexpr double kLongestFrame = 4 * kFrameSeconds;

// The canvas as the game's view. Its size follows the page's fit (quillaby_fit), in CSS pixels;
// SDL gives the canvas the device's pixels behind them.
class CanvasView final : public GLView {
 public:
  static std::unique_ptr<CanvasView> open(const std::string& name) {
    askForABareDrawingBuffer();
    // Not resizable: SDL would otherwise size the canvas to the whole browser window on each
    // resize; the page fits it to a centred 3:4 box and says so.
    SDL_Window* window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 768, 1024,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
      engine::log("the canvas could not be opened: %s", SDL_GetError());
      return nullptr;
    }
    auto view = std::unique_ptr<CanvasView>(new CanvasView(name, window));
    view->renderer_ = Renderer::Sdl::forWindow(window);
    view->followWindowSize();
    return view;
  }
  ~CanvasView() override {
    renderer_.reset();
    SDL_DestroyWindow(window_);
  }

  Renderer* renderer() const { return renderer_.get(); }
  void fit(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    followWindowSize();
  }

 private:
  // The canvas's WebGL drawing buffer holds colour only, opaque, one sample a pixel: SDL's 2D
  // renderer never tests depth or stencil, yet SDL asks for a 16-bit depth buffer by default,
  // which the browser allocates at the device's pixels and clears every frame (on a phone's
  // canvas, 1.8 million values a frame for nothing). The game's own context attributes are the
  // Android surface's and are not the canvas's.
  static void askForABareDrawingBuffer() {
    // The attributes are reset when SDL's video starts, so it starts first.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  }

  CanvasView(const std::string& name, SDL_Window* window) : GLView(name, {768, 1024}), window_(window) {}
  void followWindowSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) setFrameSize({static_cast<float>(w), static_cast<float>(h)});
  }

  SDL_Window* window_;
  std::unique_ptr<Renderer> renderer_;  // goes before the window
};

// The running game in the page: its frame loop and the page's calls into it.
class PageGame {
 public:
  PageGame(Application& app, PageRunOptions options, CanvasView& view)
      : app_(app), options_(std::move(options)), view_(view), input_(view) {}

  void frame() {
    const double now = emscripten_get_now();
    if (!input_.pump()) return;
    const double dt = advanceClock(now);
    if (options_.beforeFrame) options_.beforeFrame(clock_);
    Director::instance().mainLoop(dt);
    if (options_.afterFrame) options_.afterFrame(clock_);
    data_.noticeChanges();
    if (!shown_) {
      shown_ = true;
      tellPage("firstFrame");
    }
  }

  void setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
      engine::log("the page is hidden: the game goes to the background");
      app_.applicationDidEnterBackground();
      emscripten_pause_main_loop();
    } else {
      returned_ = true;
      if (Renderer* renderer = view_.renderer()) renderer->redrawNextFrame();
      engine::log("the page is shown: the game comes back to the foreground");
      app_.applicationWillEnterForeground();
      emscripten_resume_main_loop();
    }
  }

  void back() {
    Director::instance().keyPressed(KeyCode::Back);
    Director::instance().keyReleased(KeyCode::Back);
  }
  void fit(int width, int height) { view_.fit(width, height); }
  void start() {
    if (options_.launched) options_.launched();
    last_ = emscripten_get_now();
  }

 private:
  // Moves the game's clock on for the frame that starts `now` (milliseconds); returns by how much.
  double advanceClock(double now) {
    double dt = (now - last_) / 1000.0;
    last_ = now;
    // Back from the background the game goes on from where it stopped, not by the time away.
    if (std::exchange(returned_, false) || dt > kLongestFrame) dt = kFrameSeconds;
    if (options_.fixedFrameSeconds > 0.0) {
      // Counting frames keeps the clock free of summed rounding, as the headless runner's.
      ++frames_;
      clock_ = static_cast<double>(frames_) * options_.fixedFrameSeconds;
      return options_.fixedFrameSeconds;
    }
    clock_ += dt;
    return dt;
  }

  Application& app_;
  PageRunOptions options_;
  CanvasView& view_;
  PageInput input_;
  DataFolderWatch data_;
  double last_ = 0.0;
  double clock_ = 0.0;
  long long frames_ = 0;  // frames played, when the clock is in game time
  bool shown_ = false;
  bool hidden_ = false;
  bool returned_ = false;
};

PageGame* running = nullptr;

void frameOfRunning() { running->frame(); }

}  // namespace

void tellPage(const char* event, const char* text) {
  EM_ASM(
      {
        const page = globalThis.quillabyPage;
        const name = UTF8ToString($0);
        if (page && typeof page[name] === 'function') page[name]($1 ? UTF8ToString($1) : undefined);
      },
      event, text);
}

void showFailure(const char* text) { tellPage("fail", text); }

bool runInPage(Application& app, PageRunOptions options) {
  auto& director = Director::instance();
  GLView::setFactory([](const std::string& name) -> std::unique_ptr<GLView> { return CanvasView::open(name); });
  // Touches are the finger's own events; SDL need not invent mouse clicks from them, nor touches
  // from the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

  app.initGLContextAttrs();
  const bool launched = app.applicationDidFinishLaunching();
  auto* view = dynamic_cast<CanvasView*>(director.openGLView());
  if (!launched || view == nullptr || view->renderer() == nullptr) {
    engine::log(launched ? "the game cannot draw in this browser: no WebGL" : "the game did not launch");
    showFailure(launched ? "This browser cannot draw the game: WebGL is turned off or missing."
                         : "The game could not start.");
    return false;
  }
  director.setFrameRenderer(view->renderer());
  rememberCompleteFramebuffers();
  // A phone's canvas has up to nine device pixels a point, and a software GL fills each of them
  // a few times a transition frame; pictures of the canvas keep those frames within the budget.
  view->renderer()->setPicturesAtCanvasSize(true);
  // Most frames of a play area waiting for a touch draw what the last one drew; the canvas keeps
  // showing it, and the browser then has nothing to paint or composite.
  view->renderer()->setSkipsUnchangedFrames(true);
  view->renderer()->prepareOffscreen(director.winSize());
  running = new PageGame(app, std::move(options), *view);  // lives as long as the page
  running->start();
  tellPage("gameStarted");
  emscripten_set_main_loop(frameOfRunning, 0, false);
  return true;
}

}  // namespace engine::web

// What the page tells the game (web/site/page.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void quillaby_fit(int cssWidth, int cssHeight) {
  if (engine::web::running != nullptr && cssWidth > 0 && cssHeight > 0) {
    engine::web::running->fit(cssWidth, cssHeight);
  }
}

EMSCRIPTEN_KEEPALIVE void quillaby_back() {
  if (engine::web::running != nullptr) engine::web::running->back();
}

EMSCRIPTEN_KEEPALIVE void quillaby_set_hidden(int hidden) {
  if (engine::web::running != nullptr) engine::web::running->setHidden(hidden != 0);
}

}  // extern "C"
