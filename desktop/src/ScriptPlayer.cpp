#include "desktop/ScriptPlayer.hpp"

#include <algorithm>

namespace desktop {
namespace {

// A command is due at the first frame whose clock is at or after its time; the slack absorbs the
// rounding of a clock counted in sixtieths.
constexpr double kSlack = 1e-9;

engine::Vec2 lerp(engine::Vec2 a, engine::Vec2 b, double f) {
  const auto t = static_cast<float>(f);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

void ScriptPlayer::step(double clock, ScriptTarget& target) {
  if (quit_) return;
  continueGesture(clock, target);
  while (!quit_ && next_ < commands_.size() && commands_[next_].time <= clock + kSlack) {
    apply(commands_[next_++], clock, target);
  }
  if (gesture_) gesture_->fresh = false;
}

void ScriptPlayer::continueGesture(double clock, ScriptTarget& target) {
  if (!gesture_ || gesture_->fresh) return;
  const ScriptCommand& cmd = *gesture_->command;
  if (cmd.kind == CommandKind::Tap) {
    target.touchUp(gesture_->at);
    gesture_.reset();
    return;
  }
  const double f = std::min(1.0, (clock - gesture_->started) / cmd.seconds);
  gesture_->at = lerp(cmd.from, cmd.to, f);
  target.touchMove(gesture_->at);
  if (f + kSlack >= 1.0) {
    target.touchUp(gesture_->at);
    gesture_.reset();
  }
}

void ScriptPlayer::apply(const ScriptCommand& cmd, double clock, ScriptTarget& target) {
  const bool startsTouch = cmd.kind == CommandKind::Down || cmd.kind == CommandKind::Tap || cmd.kind == CommandKind::Drag;
  const bool touches = startsTouch || cmd.kind == CommandKind::Move || cmd.kind == CommandKind::Up;
  if (gesture_ && touches) {
    if (startsTouch) target.touchUp(gesture_->at);
    gesture_.reset();
  }
  switch (cmd.kind) {
    case CommandKind::Down:
      target.touchDown(cmd.from);
      break;
    case CommandKind::Move:
      target.touchMove(cmd.from);
      break;
    case CommandKind::Up:
      target.touchUp(cmd.from);
      break;
    case CommandKind::Tap:
    case CommandKind::Drag:
      target.touchDown(cmd.from);
      gesture_ = Gesture{&cmd, clock, cmd.from};
      break;
    case CommandKind::KeyBack:
      target.key(engine::KeyCode::Back);
      break;
    case CommandKind::KeyOther:
      target.key(engine::KeyCode::Other);
      break;
    case CommandKind::Background:
      target.background();
      break;
    case CommandKind::Foreground:
      target.foreground();
      break;
    case CommandKind::Shot:
      target.shot(cmd.file);
      break;
    case CommandKind::Dump:
      target.dump();
      break;
    case CommandKind::Quit:
      quit_ = true;
      break;
  }
}

}  // namespace desktop
