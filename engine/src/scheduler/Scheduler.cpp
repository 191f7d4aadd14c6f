#include "engine/scheduler/Scheduler.hpp"

#include <algorithm>

namespace engine {
namespace {
// Frame times are sums of 1/60 s; a deadline that the sum misses by rounding still counts.
constexpr double kDeadlineSlack = 1e-9;
}  // namespace

void Scheduler::scheduleOnce(const Node* target, Callback callback, double delaySeconds, std::string key) {
  if (isScheduled(target, key)) {
    return;
  }
  Timer timer;
  timer.target = target;
  timer.callback = std::move(callback);
  timer.key = std::move(key);
  timer.scheduledAt = now_;
  timer.deadline = now_ + std::max(0.0, delaySeconds);
  timer.sequence = nextSequence_++;
  timer.setDuringUpdate = updates_;
  timers_.push_back(std::move(timer));
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.target == target && t.target != nullptr && t.key == key; });
}

void Scheduler::unscheduleAll(const Node* target) {
  for (Timer& t : timers_) {
    if (t.target == target) {
      t.target = nullptr;
      t.callback = nullptr;
    }
  }
}

void Scheduler::clear() {
  for (Timer& t : timers_) {
    t.target = nullptr;
    t.callback = nullptr;
  }
  if (!firing_) {
    timers_.clear();
  }
}

std::size_t Scheduler::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.target != nullptr; }));
}

void Scheduler::update(double dt) {
  ++updates_;
  now_ += dt;

  due_.clear();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    const Timer& t = timers_[i];
    if (t.target != nullptr && t.setDuringUpdate < updates_ && t.deadline <= now_ + kDeadlineSlack) {
      due_.push_back(i);
    }
  }
  std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
    const Timer& x = timers_[a];
    const Timer& y = timers_[b];
    return x.deadline != y.deadline ? x.deadline < y.deadline : x.sequence < y.sequence;
  });

  firing_ = true;
  for (std::size_t index : due_) {
    // Look the timer up again: an earlier callback may have dropped it, and timers_ may have grown.
    Timer& t = timers_[index];
    if (t.target == nullptr) {
      continue;
    }
    Callback callback = std::move(t.callback);
    const float elapsed = static_cast<float>(now_ - t.scheduledAt);
    t.target = nullptr;
    t.callback = nullptr;
    callback(elapsed);
  }
  firing_ = false;

  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.target == nullptr; }),
                timers_.end());
}

}  // namespace engine
