// One-shot timers on the game's clock. A timer belongs to a node and dies with it; the clock
// advances only when the director updates, so timers stand still while the app is in the
// background and resume where they stood.
//
// Timers fire in order of their deadlines (then in the order they were set), each at the first
// update whose clock reaches its deadline, never in the update that set it. Callbacks may set and
// drop timers freely while the scheduler is firing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  using Callback = std::function<void(float elapsed)>;

  // Does nothing when a timer with this key is already pending for the target.
  void scheduleOnce(const Node* target, Callback callback, double delaySeconds, std::string key);
  bool isScheduled(const Node* target, std::string_view key) const;
  void unscheduleAll(const Node* target);
  void clear();

  // Advances the clock by dt seconds and fires what is due.
  void update(double dt);
  double now() const { return now_; }
  std::size_t pendingCount() const;

 private:
  struct Timer {
    const Node* target = nullptr;  // null once fired or dropped
    Callback callback;
    std::string key;
    double scheduledAt = 0.0;
    double deadline = 0.0;
    std::uint64_t sequence = 0;
    std::uint64_t setDuringUpdate = 0;
  };

  std::vector<Timer> timers_;
  std::vector<std::size_t> due_;  // reused every update
  double now_ = 0.0;
  std::uint64_t updates_ = 0;
  std::uint64_t nextSequence_ = 0;
  bool firing_ = false;
};

}  // namespace engine
