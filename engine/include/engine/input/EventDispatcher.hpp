// Delivers touches and key presses to the listeners of the running scene, topmost node first,
// behind one global switch: while input dispatch is off, every event is dropped, not queued.
// One touch at a time: a new touch-down forgets whatever the previous touch had claimed, so a
// touch whose release was dropped blocks nothing afterwards.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/scene/Listeners.hpp"

namespace engine {

class Node;
class Scene;

class EventDispatcher {
 public:
  bool isEnabled() const { return enabled_; }
  // Reports a change to the observer.
  void setEnabled(bool enabled);

  // Points in design coordinates.
  void touchBegan(Scene* scene, Vec2 point);
  void touchMoved(Scene* scene, Vec2 point);
  void touchEnded(Scene* scene, Vec2 point);
  void keyPressed(Scene* scene, KeyCode key);
  void keyReleased(Scene* scene, KeyCode key);

  // Drops what the node's listeners had claimed (the node is going away).
  void forget(const Node* node);
  void reset();

 private:
  struct Claim {
    Node* owner = nullptr;
    TouchListener* listener = nullptr;
  };
  void collectTouchListeners(Scene* scene);
  bool stillReachable(const Claim& claim, const Scene* scene) const;
  template <class Call>
  void forEachClaim(Scene* scene, Call call);
  void dispatchKey(Scene* scene, KeyCode key, std::function<void(KeyCode)> KeyListener::*handler);

  bool enabled_ = true;
  Touch touch_;
  std::vector<Claim> claims_;
  std::vector<Claim> candidates_;  // reused at every touch-down
  std::vector<Node*> keyNodes_;    // reused at every key event
};

}  // namespace engine
