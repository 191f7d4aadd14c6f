// Plays a parsed script against a running game, one frame at a time. The owner of the frame loop
// (the headless runner, the desktop window) calls step() once after launch and once after every
// frame with its clock; step() applies every command whose time has come, in file order, and
// keeps the gestures that span frames going: a tap's release one frame after its touch-down, a
// drag's move every frame and its release when its time is over.
//
// One finger: a touch command (down, tap, drag) that starts while a tap or a drag is still going
// first releases that finger where it is; a move or an up during one simply ends the gesture and
// is delivered as written.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "desktop/Script.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/scene/Listeners.hpp"

namespace desktop {

// What a script can do to the game. Points are design points.
class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  virtual void touchDown(engine::Vec2 point) = 0;
  virtual void touchMove(engine::Vec2 point) = 0;
  virtual void touchUp(engine::Vec2 point) = 0;
  virtual void key(engine::KeyCode key) = 0;
  virtual void background() = 0;
  virtual void foreground() = 0;
  virtual void shot(const std::string& file) = 0;
  virtual void dump() = 0;
};

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

  // Applies what is due at `clock` (seconds since launch) to the target.
  void step(double clock, ScriptTarget& target);
  // Every command applied and every gesture finished, or `quit` reached.
  bool finished() const { return quit_ || (next_ == commands_.size() && !gesture_); }
  bool quitRequested() const { return quit_; }

 private:
  struct Gesture {
    const ScriptCommand* command;
    double started;       // the clock at its touch-down
    engine::Vec2 at;      // where the finger is
    bool fresh = true;    // went down in this step: nothing more to do until the next frame
  };
  void continueGesture(double clock, ScriptTarget& target);
  void apply(const ScriptCommand& cmd, double clock, ScriptTarget& target);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::optional<Gesture> gesture_;
  bool quit_ = false;
};

}  // namespace desktop
