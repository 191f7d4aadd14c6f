#include "engine/app/Director.hpp"

#include <algorithm>

#include <cmath>

#include "engine/core/Observer.hpp"
#include "engine/particles/ParticleDefinition.hpp"

namespace engine {

Director& Director::instance() {
  static Director director;
  return director;
}

Director::~Director() { reset(); }

Size Director::winSize() const {
  if (!view_) {
    return {};
  }
  return view_->hasDesignResolution() ? view_->designResolutionSize() : view_->frameSize();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  if (scene) {
    scene->setContext(*this);
  }
  startScene(std::move(scene), std::nullopt);
}

void Director::replaceScene(std::unique_ptr<Scene> scene, std::optional<Transition> transition) {
  if (!scene) {
    return;
  }
  scene->setContext(*this);
  pending_ = std::move(scene);
  pendingTransition_ = transition;
}

void Director::applyPendingScene() {
  if (pending_) {
    startScene(std::move(pending_), pendingTransition_);
    pendingTransition_.reset();
  }
}

void Director::startScene(std::unique_ptr<Scene> scene, std::optional<Transition> transition) {
  if (!scene) {
    return;
  }
  if (transition_) {
    finishTransition();
  }
  std::unique_ptr<Scene> old = std::move(running_);
  if (old) {
    // A replaced screen's timers never fire, even while a transition still shows it.
    old->forEachInDrawingOrder([this](Node& node) {
      scheduler_.unscheduleAll(&node);
      events_.forget(&node);
    });
  }
  running_ = std::move(scene);
  reportSceneChange(*running_, transition);
  if (transition && transition->seconds > 0.0) {
    transition_ = ActiveTransition{*transition, std::move(old), 0.0};
    events_.setEnabled(false);
  } else if (old) {
    releaseLater(std::move(old));
  }
}

void Director::finishTransition() {
  if (transition_->outgoing) {
    releaseLater(std::move(transition_->outgoing));
  }
  transition_.reset();
  events_.setEnabled(true);
}

void Director::reportSceneChange(const Scene& scene, const std::optional<Transition>& transition) const {
  if (Observer* o = observer()) {
    const bool animated = transition && transition->seconds > 0.0;
    o->onSceneChange(scene.screenName(), animated ? transitionName(transition->kind) : "immediate",
                     animated ? transition->seconds : 0.0);
  }
}

void Director::track(Node* node) {
  if (node->trackedSlot_ == Node::kNotTracked) {
    node->trackedSlot_ = tracked_.size();
    tracked_.push_back(node);
  }
}

void Director::stepActions(Scene* scene, double dt) {
  // Nodes that get work during this pass wait for the next frame. A node removed by an action
  // lives on until the end of the frame, so every pointer stays valid; one that left the running
  // scene (or never joined it) waits.
  const std::size_t count = tracked_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node* node = tracked_[i];
    if (node == nullptr || node->scene() != scene) {
      continue;
    }
    node->stepActions(dt);
    if (node->wantsUpdate()) {
      node->update(dt);
    }
  }
  // Keep the order; let go of the dead and of nodes whose work is done.
  std::size_t kept = 0;
  for (Node* node : tracked_) {
    if (node == nullptr) {
      continue;
    }
    if (node->numberOfRunningActions() == 0 && !node->wantsUpdate()) {
      node->trackedSlot_ = Node::kNotTracked;
      continue;
    }
    node->trackedSlot_ = kept;
    tracked_[kept++] = node;
  }
  tracked_.resize(kept);
}

Frame Director::frame() {
  Frame f;
  f.scene = running_.get();
  f.design = winSize();
  f.uploads = &textureCache();
  if (transition_) {
    f.transitioning = true;
    f.outgoing = transition_->outgoing.get();
    f.transition = transition_->what;
    f.progress = transition_->progress();
  } else {
    f.leaving = pending_ != nullptr && pendingTransition_ && pendingTransition_->seconds > 0.0;
  }
  return f;
}

void Director::mainLoop(double dt) {
  if (!animating_) {
    return;
  }
  // A device held for the first frame opens in the frames after it, once SDL_mixer is loaded.
  const bool openedSound = rendered_ && audio_.releaseDevice();
  applyPendingScene();
  ++frames_;
  if (running_) {
    stepActions(running_.get(), dt);
  }
  scheduler_.update(dt);
  if (transition_) {
    transition_->elapsed += dt;
    if (transition_->elapsed + 1e-9 >= transition_->what.seconds) {
      finishTransition();
    }
  }
  if (renderer_ != nullptr) {
    Frame f = frame();
    // The first frame shows as soon as it can; a frame that built the next screen (its change
    // waits for the next frame), or opened the sound device, has spent its share already.
    if (!rendered_ || pending_ != nullptr || openedSound) f.uploads = nullptr;
    renderer_->renderFrame(f);
    rendered_ = true;
  }
  const bool sceneGone = std::any_of(releasePool_.begin(), releasePool_.end(),
                                     [](const std::unique_ptr<Node>& n) { return dynamic_cast<Scene*>(n.get()); });
  releasePool_.clear();
  // A screen has gone: its images go too, unless the screens now live hold them or asked ahead.
  if (sceneGone) {
    textures_.dropUnused();
  }
}

// In the background the loop stands still, and so does input: nothing of it reaches a screen
// that cannot move (as on a phone, where a paused app gets no events). A point that is not
// finite comes from no finger and is dropped too.
namespace {
bool isFinitePoint(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

void Director::touchBegan(Vec2 point) {
  if (!animating_ || !isFinitePoint(point)) return;
  applyPendingScene();
  events_.touchBegan(running_.get(), point);
}
void Director::touchMoved(Vec2 point) {
  if (!animating_ || !isFinitePoint(point)) return;
  applyPendingScene();
  events_.touchMoved(running_.get(), point);
}
void Director::touchEnded(Vec2 point) {
  if (!animating_ || !isFinitePoint(point)) return;
  applyPendingScene();
  events_.touchEnded(running_.get(), point);
}
void Director::keyPressed(KeyCode key) {
  if (!animating_) return;
  applyPendingScene();
  events_.keyPressed(running_.get(), key);
}
void Director::keyReleased(KeyCode key) {
  if (!animating_) return;
  applyPendingScene();
  events_.keyReleased(running_.get(), key);
}

void Director::releaseLater(std::unique_ptr<Node> node) {
  if (node) {
    releasePool_.push_back(std::move(node));
  }
}

void Director::forgetNode(const Node* node) {
  scheduler_.unscheduleAll(node);
  events_.forget(node);
  const std::size_t slot = node->trackedSlot_;
  if (slot < tracked_.size() && tracked_[slot] == node) {
    tracked_[slot] = nullptr;
  }
}

void Director::reset() {
  transition_.reset();
  pending_.reset();
  pendingTransition_.reset();
  running_.reset();
  releasePool_.clear();
  // Nodes that outlive the reset (held outside any scene) start untracked again.
  for (Node* node : tracked_) {
    if (node != nullptr) node->trackedSlot_ = Node::kNotTracked;
  }
  tracked_.clear();
  scheduler_ = Scheduler{};
  events_.reset();
  textures_.clear();
  clearParticleDefinitionCache();
  audio_.shutdown();
  view_.reset();
  displayStats_ = false;
  animationInterval_ = 1.0 / 60.0;
  animating_ = true;
  renderer_ = nullptr;
  rendered_ = false;
  frames_ = 0;
}

}  // namespace engine
