// Touch and key listeners. A listener belongs to a node (Node::addTouchListener) and hears events
// only while its node is part of the running scene; touch priority follows drawing order, topmost
// node first. Touch points are design points, origin bottom-left.
#pragma once

#include <functional>

#include "engine/core/Geometry.hpp"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 location;          // where the finger is now
  Vec2 previousLocation;  // where it was at the previous event of this touch
  Vec2 startLocation;     // where it went down

  Vec2 getLocation() const { return location; }
};

// One touch at a time. A touch-down that onTouchBegan claims (returns true) sends that touch's
// moves and its release to this listener; with swallowTouches, listeners below it never see the
// touch-down at all.
struct TouchListener {
  std::function<bool(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void(const Touch&)> onTouchCancelled;
  bool swallowTouches = false;
};

enum class KeyCode {
  Back,  // the Android back button; Escape on a keyboard is the same key
  Menu,
  Other,
};

struct KeyListener {
  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
