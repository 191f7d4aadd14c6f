// The services a running tree gives its nodes: the timers, the list of nodes with work each
// frame, the keeping of removed nodes until the frame is over, which scene is on screen, the
// images by file name and the size of the canvas. The director provides them and installs itself
// into every scene it is handed; a node reaches them through its scene and keeps using the same
// context once it has one.
//
// Nodes are made before they are part of any tree, and some must know at once what only a
// context knows (a sprite made from a file its image's size, a layer the canvas size). They take
// it from the context in force: the one that the latest ContextInForce still standing put in
// place. That is the services' one process-wide thing, set and read on the main loop's thread.
// The director puts itself in force for its lifetime; a test may put another context, or none,
// in force for a scope, and the one before comes back when the scope ends.
//
// Ownership: a context outlives every scene and node it is installed into and every ContextInForce
// that names it; they all hold plain pointers to it. Sizes are in design points.
#pragma once

#include <memory>

#include "engine/core/Geometry.hpp"

namespace engine {

class Node;
class Scene;
class Scheduler;
class TextureCache;

class SceneContext {
 public:
  virtual Scheduler& scheduler() = 0;
  // Marks a node as having work each frame (actions, an update).
  virtual void track(Node* node) = 0;
  // Called by every node as it dies: drops its timers, touches and its place among the tracked.
  virtual void forgetNode(const Node* node) = 0;
  virtual void forgetTouchesOf(const Node* node) = 0;
  // Keeps a removed node alive until the end of the frame.
  virtual void releaseLater(std::unique_ptr<Node> node) = 0;
  // The scene that gets updates, input and drawing, or null.
  virtual Scene* runningScene() const = 0;
  // The images of the context's nodes, by file name.
  virtual TextureCache& textureCache() = 0;
  // The canvas a full-window layer covers; 0 x 0 while there is none.
  virtual Size canvasSize() const = 0;

 protected:
  ~SceneContext() = default;
};

// Puts a context (or, given null, none) in force for its own lifetime; the one in force before
// comes back when it ends. Neither copied nor moved, so installations end in the reverse order
// of their beginnings.
class ContextInForce {
 public:
  explicit ContextInForce(SceneContext* context);
  ~ContextInForce();
  ContextInForce(const ContextInForce&) = delete;
  ContextInForce& operator=(const ContextInForce&) = delete;

  // The context nodes made now take their images and canvas size from, or null.
  static SceneContext* current();

 private:
  SceneContext* previous_;
};

}  // namespace engine
