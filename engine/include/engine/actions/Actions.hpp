// The stock actions. Each factory returns a fresh action ready for Node::runAction or for a
// composite. Durations in seconds, angles in degrees (clockwise), positions in the parent's points.
//
// Moves are relative: every step adds the change of the move's own path since its previous step,
// so move-bys running at once add up, and a node put elsewhere during a move keeps moving from
// there. A move-to is a move by the way to its destination, and the newest move-to decides: as it
// begins, the move-tos already running on the node stop moving it (they still take their time, so
// what follows them in a sequence comes when it would have), and it ends on its destination.
// Rotations and scales set absolute values each step: the newest action still running decides.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/scene/Action.hpp"

namespace engine {

class Texture;
class TextureCache;

class MoveBy : public TemporalAction {
 public:
  MoveBy(double duration, Vec2 delta) : TemporalAction(duration), deltaX_(delta.x), deltaY_(delta.y) {}
  void begin() override;
  void update(float t) override;

 protected:
  // The whole way, in points.
  double deltaX_, deltaY_;

 private:
  // The move keeps its own position in double precision, so that a long move or many moves
  // added together end where their sums say, not where float rounding drifted them.
  double appliedX_ = 0, appliedY_ = 0;
  double intendedX_ = 0, intendedY_ = 0;
  Vec2 lastSet_;
};

// A move by the way from where the node is when the move begins to the destination, while it is
// the newest move-to on the node.
class MoveTo : public MoveBy {
 public:
  MoveTo(double duration, Vec2 destination) : MoveBy(duration, {}), destination_(destination) {}
  void begin() override;
  void update(float t) override;

 private:
  Vec2 destination_;
  std::uint64_t ticket_ = 0;
};

// Turns from the angle the node has when the turn begins.
class RotateBy : public TemporalAction {
 public:
  RotateBy(double duration, float degrees) : TemporalAction(duration), degrees_(degrees) {}
  void begin() override;
  void update(float t) override;

 private:
  float degrees_;
  float start_ = 0.0f;
};

// Turns to an angle the shorter way round.
class RotateTo : public TemporalAction {
 public:
  RotateTo(double duration, float degrees) : TemporalAction(duration), destination_(degrees) {}
  void begin() override;
  void update(float t) override;

 private:
  float destination_;
  float start_ = 0.0f;
  float diff_ = 0.0f;
};

class ScaleTo : public TemporalAction {
 public:
  ScaleTo(double duration, float sx, float sy) : TemporalAction(duration), endX_(sx), endY_(sy) {}
  void begin() override;
  void update(float t) override;

 private:
  float endX_, endY_;
  float startX_ = 1.0f, startY_ = 1.0f;
};

class DelayTime : public TemporalAction {
 public:
  using TemporalAction::TemporalAction;
  void update(float) override {}
};

class Show : public InstantAction {
 protected:
  void apply() override;
};

class Hide : public InstantAction {
 protected:
  void apply() override;
};

// Runs a function once, when reached in a sequence.
class CallFunc : public InstantAction {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

 protected:
  void apply() override {
    if (fn_) fn_();
  }

 private:
  std::function<void()> fn_;
};

// Bends another timed action's progress through an easing curve.
class Ease : public TemporalAction {
 public:
  using Curve = float (*)(float);
  Ease(std::unique_ptr<TemporalAction> inner, Curve curve);
  void bind(Node* target) override;
  void begin() override { inner_->begin(); }
  void update(float t) override { inner_->update(curve_(t)); }
  void end() override { inner_->end(); }

 private:
  std::unique_ptr<TemporalAction> inner_;
  Curve curve_;
};

// Runs its actions one after another; time left over by one goes to the next in the same step.
// A part whose callback stops the node's actions is the last it runs.
class Sequence : public Action {
 public:
  explicit Sequence(std::vector<std::unique_ptr<Action>> actions) : actions_(std::move(actions)) {}
  void bind(Node* target) override;
  void start() override;
  std::optional<double> step(double dt) override;

 private:
  std::vector<std::unique_ptr<Action>> actions_;
  std::size_t index_ = 0;
};

// Runs its action again and again, never finishing (unless a callback of its own stops it).
class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}
  void bind(Node* target) override;
  void start() override { inner_->start(); }
  std::optional<double> step(double dt) override;

 private:
  std::unique_ptr<Action> inner_;
};

// Frames of whole images shown one after another, each for the same time.
struct Animation {
  std::vector<std::shared_ptr<Texture>> frames;
  double delayPerFrame = 0.0;

  // Loads the frames through the given cache; missing frames are left out (and logged there).
  static Animation fromFiles(TextureCache& textures, const std::vector<std::string>& files, double delayPerFrame);
};

// Plays an animation once on a sprite: frame i shows from i * delay on, the last frame stays.
// Stopping it leaves the frame it shows.
class Animate : public TemporalAction {
 public:
  explicit Animate(Animation animation);
  void begin() override { shown_ = -1; }
  void update(float t) override;

 private:
  Animation animation_;
  int shown_ = -1;
};

// --- Factories, for readable call sites ---------------------------------------------------------
namespace actions {

std::unique_ptr<MoveBy> moveBy(double seconds, Vec2 delta);
std::unique_ptr<MoveTo> moveTo(double seconds, Vec2 destination);
std::unique_ptr<RotateBy> rotateBy(double seconds, float degrees);
std::unique_ptr<RotateTo> rotateTo(double seconds, float degrees);
std::unique_ptr<ScaleTo> scaleTo(double seconds, float scale);
std::unique_ptr<ScaleTo> scaleTo(double seconds, float sx, float sy);
std::unique_ptr<DelayTime> delay(double seconds);
std::unique_ptr<Show> show();
std::unique_ptr<Hide> hide();
std::unique_ptr<CallFunc> call(std::function<void()> fn);
std::unique_ptr<Ease> easeBackOut(std::unique_ptr<TemporalAction> inner);
std::unique_ptr<Ease> easeBackInOut(std::unique_ptr<TemporalAction> inner);
std::unique_ptr<RepeatForever> repeatForever(std::unique_ptr<Action> inner);
std::unique_ptr<Animate> animate(Animation animation);

template <class... A>
std::unique_ptr<Sequence> sequence(std::unique_ptr<A>... parts) {
  std::vector<std::unique_ptr<Action>> list;
  list.reserve(sizeof...(parts));
  (list.push_back(std::move(parts)), ...);
  return std::make_unique<Sequence>(std::move(list));
}

}  // namespace actions
}  // namespace engine
