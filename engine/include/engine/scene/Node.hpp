// A node of the scene graph: position, anchor, scale, rotation, visibility, opacity and size,
// children ordered by z then by insertion, the actions that run on it and its one-shot timers.
//
// Ownership: a parent owns its children (unique_ptr); everybody else keeps plain, non-owning
// pointers. A node removed from its parent stops its actions and timers at once and is destroyed
// at the end of the frame, so a callback may remove the very node it runs for. Actions stopped
// while the node steps them (by one of their own callbacks) stay alive until that step is over.
//
// Services: a node reaches the timers and the per-frame work through the context of its scene
// (installed by the director) and keeps that context once it has one. A node that has none yet
// (built before its tree is handed to the director) keeps its timers, its request for per-frame
// work and the children it removes until its tree gets one; they then go to the context in the
// order they were asked for, and a timer's delay counts from then. Images by file name and the
// canvas size come from the same context, or, for a node that has none yet, from the context in
// force (see SceneContext), so a node made outside any tree knows its size at once.
//
// Units: design points (y up), degrees clockwise, opacity 0-255, seconds.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/scene/Listeners.hpp"

namespace engine {

class Action;
class DrawList;
class Scene;
class SceneContext;
class Texture;

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- Tree ------------------------------------------------------------------------------------
  // Adds a child drawn at local z (later additions on top among equals); returns it, still owned
  // by this node.
  template <class T>
  T* addChild(std::unique_ptr<T> child, int localZ = 0) {
    T* raw = child.get();
    adopt(std::unique_ptr<Node>(std::move(child)), localZ);
    return raw;
  }
  // Removes this node from its parent with cleanup: actions stopped, timers dropped, listeners
  // silenced; the node is destroyed at the end of the frame. A node without parent is untouched.
  void removeFromParent();
  void removeChild(Node* child);
  void removeAllChildren();

  Node* parent() const { return parent_; }
  // Children in drawing order: by z, then by when they were added (kept in order as they come,
  // so the walk never sorts).
  const std::vector<Node*>& children() const { return ordered_; }
  int localZOrder() const { return localZ_; }
  // Moves the node among its siblings to the place of its new z; among equal z it keeps the
  // place its arrival gives it.
  void setLocalZOrder(int z);
  // The scene this node is part of (the root of its tree, when that is a scene), or null.
  Scene* scene() const { return scene_; }
  // Part of the scene the director is running (the one that gets updates, input and drawing).
  bool isRunning() const;

  // --- Geometry --------------------------------------------------------------------------------
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  // Anchor in 0..1 of the content size: the point that sits at the position and that rotation
  // and scale turn about.
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s) { contentSize_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // Layers and scenes place their bottom-left corner at the position while still scaling and
  // rotating about the anchor.
  bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
  void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }

  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  Color3B color() const { return color_; }
  void setColor(Color3B c) { color_ = c; }

  // Maps this node's own coordinates into its parent's.
  Affine nodeToParentTransform() const;
  // Maps this node's own coordinates into the scene's (the root's) coordinates.
  Affine nodeToWorldTransform() const;
  // The axis-aligned box of the content rectangle in the parent's coordinates. A node scaled to
  // 0 has a box of no size at its position, which still contains that one point.
  Rect boundingBox() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;

  // --- Identity, for logs and scene dumps ----------------------------------------------------
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  virtual const char* typeName() const { return "Node"; }
  // What the node shows, for dumps: an image file, a particle file; empty for plain nodes.
  virtual std::string contentDescription() const { return {}; }

  // --- Actions ---------------------------------------------------------------------------------
  // Starts an action on this node; it runs beside the others, which apply their values first.
  // Started from a callback of one of the node's own actions, it takes its first step next frame.
  Action* runAction(std::unique_ptr<Action> action);
  // Stops every action of the node. From a callback of one of those actions, the composite that
  // ran the callback goes no further (a sequence does not start its next action).
  void stopAllActions();
  std::size_t numberOfRunningActions() const;
  // Advances this node's actions by dt (the director calls this once a frame for the nodes of the
  // running scene that have actions).
  void stepActions(double dt);
  // How many times the node's actions have been stopped: composites compare it around each part
  // they step, and end there once it has moved.
  std::uint64_t actionStops() const { return actionStops_; }
  // The move-to that decides where the node goes is the one that began last: it takes a new
  // ticket as it begins, and a move-to whose ticket is no longer the current one stops moving.
  std::uint64_t takeMoveToTicket() { return ++moveToTicket_; }
  std::uint64_t currentMoveToTicket() const { return moveToTicket_; }

  // --- Per-frame update ------------------------------------------------------------------------
  // Nodes that simulate something of their own (particle systems) ask for update(); the director
  // calls it right after the node's actions, for nodes of the running scene, while they ask.
  bool wantsUpdate() const { return wantsUpdate_; }
  virtual void update(double /*dt*/) {}

  // --- One-shot timers -------------------------------------------------------------------------
  // Calls `method` on this node once, `delay` seconds from now, with the delay as argument.
  // While a call of the same method is pending, asking again changes nothing (the first
  // deadline holds). A delay of 0 runs at the next update.
  template <class T>
  void scheduleOnce(void (T::*method)(float), double delaySeconds) {
    T* self = static_cast<T*>(this);
    std::string key(typeid(T).name());
    key.append(reinterpret_cast<const char*>(&method), sizeof method);
    scheduleOnceKeyed([self, method](float dt) { (self->*method)(dt); }, delaySeconds, std::move(key));
  }
  void scheduleOnceKeyed(std::function<void(float)> callback, double delaySeconds, std::string key);
  bool isScheduled(std::string_view key) const;
  void unscheduleAllCallbacks();

  // --- Input -----------------------------------------------------------------------------------
  TouchListener* addTouchListener(TouchListener listener);
  KeyListener* addKeyListener(KeyListener listener);
  const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
  const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

  // --- Drawing ---------------------------------------------------------------------------------
  // Adds this node and its visible descendants, in drawing order, to the list.
  void visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) const;
  // Walks the subtree in drawing order (children with negative z, the node, the other children),
  // calling fn for every node, visible or not.
  void forEachInDrawingOrder(const std::function<void(Node&)>& fn);

 protected:
  // What the node itself draws (not its children), at its world transform and final opacity.
  virtual void draw(DrawList& /*list*/, const Affine& /*toWorld*/, std::uint8_t /*opacity*/) const {}
  // Whether draw() would add anything now; a childless node that draws nothing is passed over
  // without working out its transform.
  virtual bool hasContentToDraw() const { return false; }
  void setWantsUpdate(bool wants);
  // From the tree's context, else the context in force: the canvas (0 x 0 without a context) and
  // the image of a file (null without a context, with a log line, as for a file that is missing).
  Size contextCanvasSize() const;
  std::shared_ptr<Texture> contextImage(std::string_view file) const;

 private:
  friend class Director;
  friend class Scene;
  static constexpr std::size_t kNotTracked = static_cast<std::size_t>(-1);

  void adopt(std::unique_ptr<Node> child, int localZ);
  std::unique_ptr<Node> release(Node* child);
  void cleanup();
  void insertInDrawingOrder(Node* child);
  void setSceneOfSubtree(Scene* scene);
  // Gives the context to every node of the subtree that has none and hands it what they kept.
  void joinContext(SceneContext& context);
  void collectDeferred(SceneContext& context, std::vector<Node*>& nodes);
  void requestTracking();

  Node* parent_ = nullptr;
  // The root's scene, kept by every node of the tree as the tree is joined and split.
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> owned_;  // insertion order
  std::vector<Node*> ordered_;                // drawing order
  int localZ_ = 0;
  std::uint64_t arrival_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;

  std::string name_;
  int tag_ = -1;

  std::vector<std::unique_ptr<Action>> actions_;
  // Actions stopped during the node's step, kept until the step is over.
  std::vector<std::unique_ptr<Action>> stoppedWhileStepping_;
  bool steppingActions_ = false;
  std::uint64_t actionStops_ = 0;
  std::uint64_t moveToTicket_ = 0;
  bool wantsUpdate_ = false;
  // Where the director keeps this node among those with work to do each frame, if it does.
  std::size_t trackedSlot_ = kNotTracked;

  SceneContext* context_ = nullptr;
  // Until the node has a context: what it was asked for, each stamped with when.
  struct DeferredTimer {
    std::function<void(float)> callback;
    double delaySeconds = 0.0;
    std::string key;
    std::uint64_t order = 0;
  };
  std::vector<DeferredTimer> deferredTimers_;
  std::uint64_t deferredTracking_ = 0;  // 0: not asked
  std::vector<std::unique_ptr<Node>> releasedWithoutContext_;

  std::vector<std::unique_ptr<TouchListener>> touchListeners_;
  std::vector<std::unique_ptr<KeyListener>> keyListeners_;
};

}  // namespace engine
