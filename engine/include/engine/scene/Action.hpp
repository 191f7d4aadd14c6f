// Actions change a node over time. An action is bound to its node when it starts and stepped by
// the frame's dt; once finished it hands back the part of dt it did not use, so that sequences and
// repeats pass leftover time on and stay in step with the clock.
//
// Ownership: the node an action runs on owns it; composites own their children. An action keeps a
// plain pointer to its node, which outlives it. A callback inside an action may stop the node's
// actions: the node keeps them alive until its step is over, and a composite checks the node's
// count of stops (Node::actionStops) after each part it steps and goes no further once it moved.
#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

class Action {
 public:
  virtual ~Action() = default;

  // Prepares a fresh run on the node (also used by repeats to run again).
  virtual void bind(Node* target) { target_ = target; }
  // Takes the node's current values as the starting point now, rather than at the first step:
  // an action started by a touch starts from where the node is at that touch.
  virtual void start() {}
  // Advances by dt seconds. Returns the unused part of dt once the action has finished, and
  // nothing while it is still running.
  virtual std::optional<double> step(double dt) = 0;

  Node* target() const { return target_; }

 protected:
  Node* target_ = nullptr;
};

// An action that lasts a fixed time: begin, then update with the progress t from 0 to 1, then end.
// Subclasses say what happens at each; easing wraps one of them and bends t.
class TemporalAction : public Action {
 public:
  explicit TemporalAction(double durationSeconds);

  void bind(Node* target) override;
  void start() override;
  std::optional<double> step(double dt) final;

  double duration() const { return duration_; }

  virtual void begin() {}
  virtual void update(float t) = 0;
  virtual void end() {}

 private:
  double duration_;
  double elapsed_ = 0.0;
  bool begun_ = false;
};

// An action that does all it does at once and uses none of the time.
class InstantAction : public Action {
 public:
  std::optional<double> step(double dt) final {
    apply();
    return dt;
  }

 protected:
  virtual void apply() = 0;
};

}  // namespace engine
