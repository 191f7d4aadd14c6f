// A script played in the page in real time, and the trace of the run on the console: every
// event line the headless runner prints ("[%8.3f] scene: ...", "audio: ...", "host: ...",
// "log: ...", the script's "dump: ..." and "shot: ..."), at the game's clock. A script plays in
// game time, a 60th of a second a frame, as the headless runner's: on a display at 60 Hz that is
// real time, and a busy machine slows the script down rather than moving its events. An empty
// script (the page's ?trace, a finger plays) keeps real time.
//
// Ownership: keeps the script and its player; borrows the application, which outlives it. Both
// live as long as the page. Units: seconds of the game's clock; design points.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "WebGame.hpp"
#include "desktop/Script.hpp"
#include "desktop/ScriptPlayer.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Observer.hpp"
#include "engine/headless/HeadlessDriver.hpp"

namespace web {

class PageTrace final : public engine::Observer, public desktop::ScriptTarget {
 public:
  // Seeds the random source and installs itself as the engine's observer.
  PageTrace(engine::Application& app, std::vector<desktop::ScriptCommand> commands, std::uint64_t seed);

  // The hooks that step the script with the frames.
  engine::web::PageRunOptions runOptions();

  // Observer: the lines are the headless driver's own, printed at once.
  void onLog(std::string_view line) override;
  void onAudio(std::string_view kind, std::string_view file, double value, bool loop) override;
  void onHostCall(std::string_view method, bool found) override;
  void onSceneChange(std::string_view sceneClass, std::string_view transition, double seconds) override;
  void onInputSwitch(bool enabled) override;

  // ScriptTarget: the calls the finger and the keys make.
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;
  void key(engine::KeyCode key) override;
  void background() override;
  void foreground() override;
  void shot(const std::string& file) override;
  void dump() override;

 private:
  void step();
  void flush();
  void print(std::string_view text);

  engine::Application& app_;
  // Formats the lines exactly as the headless runner's; its own clock is not used.
  engine::HeadlessDriver formatter_;
  bool scripted_;
  desktop::ScriptPlayer player_;
  double clock_ = 0.0;
  bool finished_ = false;
};

}  // namespace web
