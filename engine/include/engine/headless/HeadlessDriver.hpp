// Runs the engine without a window or a sound device, deterministically: fixed frames of 1/60 s,
// touches and keys injected at design points, and everything the engine does on the game's behalf
// recorded as timestamped lines ("log: ...", "audio: ...", "host: ...", "scene: ...", "input: ...").
// Tests and the headless runner drive the game through it; nothing in it sleeps or reads the clock.
//
// The driver returns the process's state to its first state when it starts and when it ends
// (resetProcessState: the director, the observer, the log sink, the random source; the asset and
// writable folders open for setting again, as they are), installs itself as the observer for its
// lifetime, and seeds the random source. It drives the process's one director, which it looks up
// once and holds; it owns neither that nor the application.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Observer.hpp"

namespace engine {

class HeadlessDriver : public Observer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  struct Event {
    double time;       // the driver's clock, seconds since launch
    std::string text;  // e.g. "audio: effect click.mp3 loop=0"
  };

  explicit HeadlessDriver(std::uint64_t seed = 1);
  ~HeadlessDriver() override;
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  // Calls the application's first two entry points, at clock 0.
  bool launch(Application& app);
  Application* application() const { return app_; }

  // One frame: the clock moves on by 1/60 s, then the director runs its frame (nothing happens
  // in it while the app is in the background, but the clock still moves).
  void frame();
  void frames(int count);
  // Frames until the clock has reached the given time (the first frame at or after it).
  void runUntil(double seconds);
  void advance(double seconds) { runUntil(clock_ + seconds); }
  double clock() const { return clock_; }

  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  void touchUp(Vec2 point);
  // Down now, up one frame later.
  void tap(Vec2 point);
  void keyRelease(KeyCode key);
  void enterBackground();
  void enterForeground();

  const std::vector<Event>& events() const { return events_; }
  // The texts of the recorded events that start with the prefix, in order.
  std::vector<std::string> lines(std::string_view prefix = {}) const;
  bool saw(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void clearEvents() { events_.clear(); }

  Director& director() const { return director_; }
  Scene* scene() const { return director_.runningScene(); }
  // The running screen (the scene's layer) as its class, or null.
  template <class T>
  T* screen() const {
    Scene* s = scene();
    if (s == nullptr || s->children().empty()) return nullptr;
    return dynamic_cast<T*>(s->children().front());
  }

  // Observer
  void onLog(std::string_view line) override;
  void onAudio(std::string_view kind, std::string_view file, double value, bool loop) override;
  void onHostCall(std::string_view method, bool found) override;
  void onSceneChange(std::string_view sceneClass, std::string_view transition, double seconds) override;
  void onInputSwitch(bool enabled) override;

 private:
  void record(std::string text);

  Director& director_;
  Application* app_ = nullptr;
  double clock_ = 0.0;
  std::int64_t frameCount_ = 0;
  std::vector<Event> events_;
};

// Formats a number the way event lines print it: shortest form, no trailing zeros ("0.5", "1").
std::string formatNumber(double value);

}  // namespace engine
