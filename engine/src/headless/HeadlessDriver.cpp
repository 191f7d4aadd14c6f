#include "engine/headless/HeadlessDriver.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/app/ProcessState.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

namespace engine {

std::string formatNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

HeadlessDriver::HeadlessDriver(std::uint64_t seed) : director_(Director::instance()) {
  // No device, no window: the dummy drivers let the same audio code run.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  resetProcessState();
  seedRandom(seed);
  setObserver(this);
  setLogSink([](std::string_view) {});
}

HeadlessDriver::~HeadlessDriver() { resetProcessState(); }

bool HeadlessDriver::launch(Application& app) {
  app_ = &app;
  app.initGLContextAttrs();
  return app.applicationDidFinishLaunching();
}

void HeadlessDriver::frame() {
  ++frameCount_;
  // Counting frames keeps the clock free of summed rounding.
  clock_ = static_cast<double>(frameCount_) * kFrameSeconds;
  director_.mainLoop(kFrameSeconds);
}

void HeadlessDriver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    frame();
  }
}

void HeadlessDriver::runUntil(double seconds) {
  while (clock_ + 1e-9 < seconds) {
    frame();
  }
}

void HeadlessDriver::touchDown(Vec2 point) { director_.touchBegan(point); }
void HeadlessDriver::touchMove(Vec2 point) { director_.touchMoved(point); }
void HeadlessDriver::touchUp(Vec2 point) { director_.touchEnded(point); }

void HeadlessDriver::tap(Vec2 point) {
  touchDown(point);
  frame();
  touchUp(point);
}

void HeadlessDriver::keyRelease(KeyCode key) { director_.keyReleased(key); }

void HeadlessDriver::enterBackground() {
  if (app_ != nullptr) app_->applicationDidEnterBackground();
}

void HeadlessDriver::enterForeground() {
  if (app_ != nullptr) app_->applicationWillEnterForeground();
}

std::vector<std::string> HeadlessDriver::lines(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const Event& e : events_) {
    if (std::string_view(e.text).substr(0, prefix.size()) == prefix) {
      out.push_back(e.text);
    }
  }
  return out;
}

bool HeadlessDriver::saw(std::string_view text) const { return count(text) > 0; }

std::size_t HeadlessDriver::count(std::string_view text) const {
  std::size_t n = 0;
  for (const Event& e : events_) {
    n += e.text == text ? 1 : 0;
  }
  return n;
}

void HeadlessDriver::record(std::string text) { events_.push_back({clock_, std::move(text)}); }

void HeadlessDriver::onLog(std::string_view line) { record("log: " + std::string(line)); }

void HeadlessDriver::onAudio(std::string_view kind, std::string_view file, double value, bool loop) {
  std::string text = "audio: " + std::string(kind);
  if (kind == "effect" || kind == "music") {
    text += " " + std::string(file) + (loop ? " loop=1" : " loop=0");
  } else if (kind == "music-volume" || kind == "effects-volume") {
    text += " " + formatNumber(value);
  }
  record(std::move(text));
}

void HeadlessDriver::onHostCall(std::string_view method, bool found) {
  record("host: " + std::string(method) + (found ? " found" : " missing"));
}

void HeadlessDriver::onSceneChange(std::string_view sceneClass, std::string_view transition, double seconds) {
  std::string text = "scene: " + std::string(sceneClass) + " " + std::string(transition);
  if (transition != "immediate") {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " %.1f", seconds);
    text += buffer;
  }
  record(std::move(text));
}

void HeadlessDriver::onInputSwitch(bool enabled) { record(enabled ? "input: on" : "input: off"); }

}  // namespace engine
