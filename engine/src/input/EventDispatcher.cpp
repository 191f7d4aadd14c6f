#include "engine/input/EventDispatcher.hpp"

#include <algorithm>

#include "engine/core/Observer.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

void EventDispatcher::setEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  if (Observer* o = observer()) {
    o->onInputSwitch(enabled);
  }
}

void EventDispatcher::collectTouchListeners(Scene* scene) {
  candidates_.clear();
  if (scene == nullptr) {
    return;
  }
  scene->forEachInDrawingOrder([this](Node& node) {
    for (const auto& listener : node.touchListeners()) {
      candidates_.push_back({&node, listener.get()});
    }
  });
  // Topmost first.
  std::reverse(candidates_.begin(), candidates_.end());
}

bool EventDispatcher::stillReachable(const Claim& claim, const Scene* scene) const {
  return scene != nullptr && claim.owner != nullptr && claim.owner->scene() == scene;
}

void EventDispatcher::touchBegan(Scene* scene, Vec2 point) {
  claims_.clear();
  if (!enabled_) {
    return;
  }
  touch_ = Touch{0, point, point, point};
  collectTouchListeners(scene);
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const Claim candidate = candidates_[i];
    // An earlier listener may have removed this one's node, or turned input off.
    if (!enabled_ || !stillReachable(candidate, scene) || !candidate.listener->onTouchBegan) {
      continue;
    }
    if (candidate.listener->onTouchBegan(touch_)) {
      claims_.push_back(candidate);
      if (candidate.listener->swallowTouches) {
        break;
      }
    }
  }
}

template <class Call>
void EventDispatcher::forEachClaim(Scene* scene, Call call) {
  for (std::size_t i = 0; i < claims_.size(); ++i) {
    const Claim claim = claims_[i];
    if (stillReachable(claim, scene)) {
      call(*claim.listener);
    }
  }
}

void EventDispatcher::touchMoved(Scene* scene, Vec2 point) {
  if (!enabled_ || claims_.empty()) {
    return;
  }
  touch_.previousLocation = touch_.location;
  touch_.location = point;
  forEachClaim(scene, [this](TouchListener& l) {
    if (l.onTouchMoved) l.onTouchMoved(touch_);
  });
}

void EventDispatcher::touchEnded(Scene* scene, Vec2 point) {
  if (!enabled_ || claims_.empty()) {
    claims_.clear();
    return;
  }
  touch_.previousLocation = touch_.location;
  touch_.location = point;
  forEachClaim(scene, [this](TouchListener& l) {
    if (l.onTouchEnded) l.onTouchEnded(touch_);
  });
  claims_.clear();
}

void EventDispatcher::dispatchKey(Scene* scene, KeyCode key, std::function<void(KeyCode)> KeyListener::*handler) {
  if (!enabled_ || scene == nullptr) {
    return;
  }
  keyNodes_.clear();
  scene->forEachInDrawingOrder([this](Node& node) {
    if (!node.keyListeners().empty()) keyNodes_.push_back(&node);
  });
  for (auto it = keyNodes_.rbegin(); it != keyNodes_.rend(); ++it) {
    Node* node = *it;
    for (std::size_t i = 0; i < node->keyListeners().size(); ++i) {
      // A listener may turn input off or leave the scene for the ones after it.
      if (!enabled_ || node->scene() != scene) {
        break;
      }
      if (const auto& fn = (*node->keyListeners()[i]).*handler) {
        fn(key);
      }
    }
  }
}

void EventDispatcher::keyPressed(Scene* scene, KeyCode key) { dispatchKey(scene, key, &KeyListener::onKeyPressed); }
void EventDispatcher::keyReleased(Scene* scene, KeyCode key) { dispatchKey(scene, key, &KeyListener::onKeyReleased); }

void EventDispatcher::forget(const Node* node) {
  // Only blanked, never erased: a dispatch may be walking these lists right now.
  for (auto* list : {&claims_, &candidates_}) {
    for (Claim& c : *list) {
      if (c.owner == node) {
        c = Claim{};
      }
    }
  }
}

void EventDispatcher::reset() {
  claims_.clear();
  candidates_.clear();
  keyNodes_.clear();
  enabled_ = true;
}

}  // namespace engine
