// The services a running tree gives its nodes: the timers, the list of nodes with work each
// frame, the keeping of removed nodes until the frame is over, and which scene is on screen.
// The director provides them and installs itself into every scene it is handed; a node reaches
// them through its scene and keeps using the same context once it has one.
//
// Ownership: the context outlives every scene and node it is installed into; they hold plain
// pointers to it.
#pragma once

#include <memory>

namespace engine {

class Node;
class Scene;
class Scheduler;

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

 protected:
  ~SceneContext() = default;
};

}  // namespace engine
