#include "engine/scene/Node.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Action.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneContext.hpp"
#include "engine/scheduler/Scheduler.hpp"

namespace engine {
namespace {
std::uint64_t nextArrival = 0;
// Stamps what nodes without a context ask for, so their context gets it in the order asked.
std::uint64_t nextDeferral = 0;
}  // namespace

Node::Node() = default;

Node::~Node() {
  // Children go first, each dropping its own timers and touches.
  owned_.clear();
  releasedWithoutContext_.clear();
  if (context_ != nullptr) {
    context_->forgetNode(this);
  }
}

void Node::adopt(std::unique_ptr<Node> child, int localZ) {
  if (!child) {
    return;
  }
  child->parent_ = this;
  child->localZ_ = localZ;
  child->arrival_ = ++nextArrival;
  child->setSceneOfSubtree(scene_);
  insertInDrawingOrder(child.get());
  owned_.push_back(std::move(child));
  if (context_ != nullptr) {
    owned_.back()->joinContext(*context_);
  }
}

void Node::joinContext(SceneContext& context) {
  std::vector<Node*> nodes;
  collectDeferred(context, nodes);
  if (nodes.empty()) {
    return;
  }
  std::vector<std::pair<std::uint64_t, std::pair<Node*, DeferredTimer*>>> timers;
  std::vector<std::pair<std::uint64_t, Node*>> tracking;
  for (Node* node : nodes) {
    for (DeferredTimer& timer : node->deferredTimers_) {
      timers.push_back({timer.order, {node, &timer}});
    }
    if (node->deferredTracking_ != 0) {
      tracking.push_back({node->deferredTracking_, node});
    }
  }
  std::sort(timers.begin(), timers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::sort(tracking.begin(), tracking.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, entry] : timers) {
    DeferredTimer& timer = *entry.second;
    context.scheduler().scheduleOnce(entry.first, std::move(timer.callback), timer.delaySeconds, std::move(timer.key));
  }
  for (auto& [order, node] : tracking) {
    if (node->numberOfRunningActions() > 0 || node->wantsUpdate_) {
      context.track(node);
    }
  }
  for (Node* node : nodes) {
    node->deferredTimers_.clear();
    node->deferredTracking_ = 0;
    for (auto& released : node->releasedWithoutContext_) {
      context.releaseLater(std::move(released));
    }
    node->releasedWithoutContext_.clear();
  }
}

void Node::collectDeferred(SceneContext& context, std::vector<Node*>& nodes) {
  if (context_ == nullptr) {
    context_ = &context;
    if (!deferredTimers_.empty() || deferredTracking_ != 0 || !releasedWithoutContext_.empty()) {
      nodes.push_back(this);
    }
  }
  for (const auto& child : owned_) {
    child->collectDeferred(context, nodes);
  }
}

void Node::requestTracking() {
  if (context_ != nullptr) {
    context_->track(this);
  } else if (deferredTracking_ == 0) {
    deferredTracking_ = ++nextDeferral;
  }
}

void Node::insertInDrawingOrder(Node* child) {
  const auto drawsBefore = [](const Node* a, const Node* b) {
    return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
  };
  // Most children come on top of their siblings.
  if (ordered_.empty() || !drawsBefore(child, ordered_.back())) {
    ordered_.push_back(child);
    return;
  }
  // After every sibling that draws before it: the newest among equal z goes on top.
  ordered_.insert(std::upper_bound(ordered_.begin(), ordered_.end(), child, drawsBefore), child);
}

void Node::setSceneOfSubtree(Scene* scene) {
  scene_ = scene;
  for (const auto& child : owned_) {
    child->setSceneOfSubtree(scene);
  }
}

std::unique_ptr<Node> Node::release(Node* child) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [child](const auto& p) { return p.get() == child; });
  if (it == owned_.end()) {
    return nullptr;
  }
  std::unique_ptr<Node> released = std::move(*it);
  owned_.erase(it);
  ordered_.erase(std::find(ordered_.begin(), ordered_.end(), child));
  released->parent_ = nullptr;
  // A scene taken out of a tree is the root of its own again.
  released->setSceneOfSubtree(dynamic_cast<Scene*>(released.get()));
  return released;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  if (context_ != nullptr) {
    context_->forgetTouchesOf(this);
  }
  for (const auto& child : owned_) {
    child->cleanup();
  }
}

void Node::removeFromParent() {
  if (parent_ != nullptr) {
    parent_->removeChild(this);
  }
}

void Node::removeChild(Node* child) {
  if (std::unique_ptr<Node> released = release(child)) {
    released->cleanup();
    if (context_ != nullptr) {
      context_->releaseLater(std::move(released));
    } else {
      releasedWithoutContext_.push_back(std::move(released));
    }
  }
}

void Node::removeAllChildren() {
  while (!owned_.empty()) {
    removeChild(owned_.back().get());
  }
}

void Node::setLocalZOrder(int z) {
  if (parent_ == nullptr) {
    localZ_ = z;
    return;
  }
  std::vector<Node*>& siblings = parent_->ordered_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  localZ_ = z;
  parent_->insertInDrawingOrder(this);
}

bool Node::isRunning() const {
  Scene* s = scene();
  return s != nullptr && context_ != nullptr && s == context_->runningScene();
}

Affine Node::nodeToParentTransform() const {
  const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  const Vec2 origin = ignoreAnchor_ ? position_ + anchorPoints : position_;
  return Affine::translation(origin.x, origin.y) * Affine::rotation(rotation_) * Affine::scaling(scaleX_, scaleY_) *
         Affine::translation(-anchorPoints.x, -anchorPoints.y);
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  for (const Node* p = parent_; p != nullptr; p = p->parent_) {
    t = p->nodeToParentTransform() * t;
  }
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorldTransform().inverse().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Action* Node::runAction(std::unique_ptr<Action> action) {
  if (!action) {
    return nullptr;
  }
  action->bind(this);
  action->start();
  actions_.push_back(std::move(action));
  requestTracking();
  return actions_.back().get();
}

void Node::stopAllActions() {
  ++actionStops_;
  if (steppingActions_) {
    // One of these actions is on the call stack (its callback is the caller): keep them all
    // until the step is over.
    for (auto& action : actions_) {
      if (action) stoppedWhileStepping_.push_back(std::move(action));
    }
  }
  actions_.clear();
}

std::size_t Node::numberOfRunningActions() const {
  return static_cast<std::size_t>(std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return a != nullptr; }));
}

void Node::stepActions(double dt) {
  if (actions_.empty()) {
    return;
  }
  steppingActions_ = true;
  const std::uint64_t stops = actionStops_;
  // Actions started during this pass wait for the next frame; once the actions are stopped, the
  // list holds only those and the pass is over.
  const std::size_t count = actions_.size();
  bool finishedAny = false;
  for (std::size_t i = 0; i < count; ++i) {
    const bool finished = actions_[i]->step(dt).has_value();
    if (actionStops_ != stops) {
      break;
    }
    if (finished) {
      actions_[i].reset();
      finishedAny = true;
    }
  }
  steppingActions_ = false;
  if (finishedAny) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
  }
  // Released only now that no action of the node is being stepped.
  std::vector<std::unique_ptr<Action>> stopped = std::move(stoppedWhileStepping_);
  stoppedWhileStepping_.clear();
}

void Node::setWantsUpdate(bool wants) {
  wantsUpdate_ = wants;
  if (wants) {
    requestTracking();
  }
}

void Node::scheduleOnceKeyed(std::function<void(float)> callback, double delaySeconds, std::string key) {
  if (context_ != nullptr) {
    context_->scheduler().scheduleOnce(this, std::move(callback), delaySeconds, std::move(key));
  } else if (!isScheduled(key)) {
    deferredTimers_.push_back({std::move(callback), delaySeconds, std::move(key), ++nextDeferral});
  }
}

bool Node::isScheduled(std::string_view key) const {
  if (context_ != nullptr) {
    return context_->scheduler().isScheduled(this, key);
  }
  return std::any_of(deferredTimers_.begin(), deferredTimers_.end(), [key](const auto& t) { return t.key == key; });
}

void Node::unscheduleAllCallbacks() {
  deferredTimers_.clear();
  if (context_ != nullptr) {
    context_->scheduler().unscheduleAll(this);
  }
}

Size Node::contextCanvasSize() const {
  const SceneContext* context = context_ != nullptr ? context_ : ContextInForce::current();
  return context != nullptr ? context->canvasSize() : Size{};
}

std::shared_ptr<Texture> Node::contextImage(std::string_view file) const {
  SceneContext* context = context_ != nullptr ? context_ : ContextInForce::current();
  if (context == nullptr) {
    log("image \"%.*s\" not loaded: no scene context is in force to load it from", static_cast<int>(file.size()),
        file.data());
    return nullptr;
  }
  return context->textureCache().get(file);
}

TouchListener* Node::addTouchListener(TouchListener listener) {
  touchListeners_.push_back(std::make_unique<TouchListener>(std::move(listener)));
  return touchListeners_.back().get();
}

KeyListener* Node::addKeyListener(KeyListener listener) {
  keyListeners_.push_back(std::make_unique<KeyListener>(std::move(listener)));
  return keyListeners_.back().get();
}

void Node::visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) const {
  if (!visible_ || (owned_.empty() && !hasContentToDraw())) {
    return;
  }
  const Affine toWorld = parentToWorld * nodeToParentTransform();
  const float opacity = parentOpacity * static_cast<float>(opacity_) / 255.0f;
  const auto& kids = children();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) {
    kids[i]->visit(list, toWorld, opacity);
  }
  draw(list, toWorld, static_cast<std::uint8_t>(opacity + 0.5f));
  for (; i < kids.size(); ++i) {
    kids[i]->visit(list, toWorld, opacity);
  }
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& fn) {
  const auto& kids = children();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) {
    kids[i]->forEachInDrawingOrder(fn);
  }
  fn(*this);
  for (; i < kids.size(); ++i) {
    kids[i]->forEachInDrawingOrder(fn);
  }
}

}  // namespace engine
