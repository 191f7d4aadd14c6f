#include "engine/scene/Action.hpp"

#include <algorithm>

namespace engine {
namespace {
// Durations are reached by summing frame times; a hair short of the end is the end.
constexpr double kEndSlack = 1e-9;
}  // namespace

TemporalAction::TemporalAction(double durationSeconds) : duration_(std::max(0.0, durationSeconds)) {}

void TemporalAction::bind(Node* target) {
  Action::bind(target);
  elapsed_ = 0.0;
  begun_ = false;
}

void TemporalAction::start() {
  if (!begun_) {
    begun_ = true;
    begin();
  }
}

std::optional<double> TemporalAction::step(double dt) {
  start();
  elapsed_ += dt;
  if (elapsed_ + kEndSlack >= duration_) {
    update(1.0f);
    end();
    return std::max(0.0, elapsed_ - duration_);
  }
  update(static_cast<float>(elapsed_ / duration_));
  return std::nullopt;
}

}  // namespace engine
