#include "PageTrace.hpp"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "desktop/RunnerOutput.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/frame/Renderer.hpp"

namespace web {
namespace {

// The formatter (a headless driver) asks for SDL's dummy drivers unless told otherwise: the page
// plays with its real canvas and sound.
int keepTheRealDrivers() {
  setenv("SDL_AUDIODRIVER", "emscripten", 1);
  setenv("SDL_VIDEODRIVER", "emscripten", 1);
  return 0;
}

}  // namespace

PageTrace::PageTrace(engine::Application& app, std::vector<desktop::ScriptCommand> commands, std::uint64_t seed)
    : app_(app), formatter_((keepTheRealDrivers(), seed)), scripted_(!commands.empty()), player_(std::move(commands)) {
  engine::setObserver(this);
}

engine::web::PageRunOptions PageTrace::runOptions() {
  engine::web::PageRunOptions options;
  // A script's times are the game's: frames of a 60th of a second each, as the headless runner
  // plays them, so the trace keeps the runner's times however long the browser's frames take.
  // Without one, a finger plays, in real time.
  if (scripted_) options.fixedFrameSeconds = engine::HeadlessDriver::kFrameSeconds;
  options.launched = [this] { step(); };
  options.beforeFrame = [this](double clock) { clock_ = clock; };
  options.afterFrame = [this](double clock) {
    step();
    // For the tests that wait for a moment of the game.
    EM_ASM({ if (globalThis.quillabyPage) globalThis.quillabyPage.clock = $0; }, clock);
  };
  return options;
}

void PageTrace::step() {
  if (finished_) return;
  player_.step(clock_, *this);
  if (player_.finished()) {
    finished_ = true;
    print("runner: the script has ended");
  }
}

void PageTrace::onLog(std::string_view line) {
  formatter_.onLog(line);
  flush();
}
void PageTrace::onAudio(std::string_view kind, std::string_view file, double value, bool loop) {
  formatter_.onAudio(kind, file, value, loop);
  flush();
}
void PageTrace::onHostCall(std::string_view method, bool found) {
  formatter_.onHostCall(method, found);
  flush();
}
void PageTrace::onSceneChange(std::string_view sceneClass, std::string_view transition, double seconds) {
  formatter_.onSceneChange(sceneClass, transition, seconds);
  flush();
}
void PageTrace::onInputSwitch(bool enabled) {
  formatter_.onInputSwitch(enabled);
  flush();
}

void PageTrace::flush() {
  for (const auto& event : formatter_.events()) print(event.text);
  formatter_.clearEvents();
}

void PageTrace::print(std::string_view text) {
  const std::string line = desktop::formatEventLine(clock_, text);
  std::printf("%s\n", line.c_str());
}

void PageTrace::touchDown(engine::Vec2 p) { engine::Director::instance().touchBegan(p); }
void PageTrace::touchMove(engine::Vec2 p) { engine::Director::instance().touchMoved(p); }
void PageTrace::touchUp(engine::Vec2 p) { engine::Director::instance().touchEnded(p); }
void PageTrace::key(engine::KeyCode key) {
  engine::Director::instance().keyPressed(key);
  engine::Director::instance().keyReleased(key);
}
void PageTrace::background() { app_.applicationDidEnterBackground(); }
void PageTrace::foreground() { app_.applicationWillEnterForeground(); }

// The canvas as it is drawn: one frame drawn now and read back before the browser shows it.
void PageTrace::shot(const std::string& name) {
  print(desktop::shootShownFrame(engine::Renderer::window(), desktop::shotPath(engine::Files::writableFolder(), name),
                                 "the canvas"));
}

void PageTrace::dump() {
  desktop::dumpRunningScene([this](std::string_view line) { print(line); });
}

}  // namespace web
