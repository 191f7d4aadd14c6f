// The director runs the game: one scene at a time, the frame loop (scene changes, actions,
// timers, drawing), the view, and the engine's services (scheduler, input, textures, audio).
// There is one director for the process; the game reaches it through Director::instance(). It is
// the context of every scene it is handed, so the engine's nodes reach its services through
// their scene, and for its whole lifetime the context in force, so nodes made outside any tree
// take their images from its texture cache and the canvas size from its view. The engine below
// it never names it.
//
// Ownership: the director owns the running, pending and outgoing scenes, the view, the services
// (scheduler, input, textures, audio) and the nodes kept until the end of the frame; it holds the
// frame renderer without owning it.
//
// Frame order: a pending scene change takes effect, then the running scene's actions (and the
// per-frame updates of nodes that ask for one, such as particle systems) step, then
// due timers fire, then the frame is drawn, then nodes removed during the frame are destroyed.
// Input is delivered between frames. While the animation loop is stopped (app in background)
// frames do nothing at all, so every action and timer resumes exactly where it stood.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/GLView.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/frame/Frame.hpp"
#include "engine/frame/Transition.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneContext.hpp"
#include "engine/scheduler/Scheduler.hpp"

namespace engine {

class Director final : public SceneContext {
 public:
  static Director& instance();

  // --- View ------------------------------------------------------------------------------------
  GLView* openGLView() const { return view_.get(); }
  void setOpenGLView(std::unique_ptr<GLView> view) { view_ = std::move(view); }
  void setDisplayStats(bool shown) { displayStats_ = shown; }
  bool isDisplayStats() const { return displayStats_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double animationInterval() const { return animationInterval_; }
  // The window size in design points: the design resolution once set, else the view's frame.
  Size winSize() const;
  Size canvasSize() const override { return winSize(); }

  // --- Scenes ----------------------------------------------------------------------------------
  void runWithScene(std::unique_ptr<Scene> scene);
  // The change takes effect at the start of the next frame; a later request in the same frame
  // replaces an earlier one. The scene gets the director as its context at once, so the timers
  // its screen set while being built count from now.
  void replaceScene(std::unique_ptr<Scene> scene, std::optional<Transition> transition = std::nullopt);
  Scene* runningScene() const override { return running_.get(); }

  struct ActiveTransition {
    Transition what;
    std::unique_ptr<Scene> outgoing;
    double elapsed = 0.0;
    double progress() const { return what.seconds > 0 ? std::min(1.0, elapsed / what.seconds) : 1.0; }
  };
  // The transition in progress, if any (the running scene is the incoming one).
  const ActiveTransition* transition() const { return transition_ ? &*transition_ : nullptr; }
  // What a renderer draws now: the running scene, the transition in progress, the canvas.
  Frame frame();

  // --- Loop ------------------------------------------------------------------------------------
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // One frame of dt seconds.
  void mainLoop(double dt);
  // Makes a requested scene change happen now (also done at the start of every frame).
  void applyPendingScene();
  std::uint64_t frames() const { return frames_; }
  // A renderer's first frame is shown as soon as it can be: the images decoded ahead wait for the
  // frames after it, and a sound device held for it (AudioEngine::holdDevice) opens once it shows.
  // They wait too in a frame that built the next scene (a timer or an action asked for it).
  void setFrameRenderer(FrameRenderer* renderer) {
    renderer_ = renderer;
    rendered_ = false;
  }
  FrameRenderer* frameRenderer() const { return renderer_; }

  // --- Input from the platform, in design points ---------------------------------------------
  // Dropped while the animation loop is stopped (the app is in the background).
  void touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded(Vec2 point);
  void keyPressed(KeyCode key);
  void keyReleased(KeyCode key);

  // --- Services --------------------------------------------------------------------------------
  Scheduler& scheduler() override { return scheduler_; }
  EventDispatcher& eventDispatcher() { return events_; }
  TextureCache& textureCache() override { return textures_; }
  AudioEngine& audio() { return audio_; }

  // --- Lifetime of nodes -----------------------------------------------------------------------
  // Keeps a removed node alive until the end of the frame.
  void releaseLater(std::unique_ptr<Node> node) override;
  void forgetTouchesOf(const Node* node) override { events_.forget(node); }
  // Called by every node as it dies: drops its timers, touches and its place among the tracked.
  void forgetNode(const Node* node) override;
  // Marks a node as having work each frame (actions, an update). Only tracked nodes are visited
  // by the frame, so a screen full of idle nodes (finished bursts kept as children) costs nothing.
  void track(Node* node) override;

 private:
  // Ends the running scene and returns every service to its first state: no view, no scene,
  // input on, animating, clock at 0. Reached through resetProcessState (ProcessState.hpp), which
  // returns the rest of the process's state with it.
  friend void resetProcessState();
  void reset();

  Director() = default;
  ~Director();
  void startScene(std::unique_ptr<Scene> scene, std::optional<Transition> transition);
  void finishTransition();
  void stepActions(Scene* scene, double dt);
  void reportSceneChange(const Scene& scene, const std::optional<Transition>& transition) const;

  // First in, last out: the director is in force from before its services exist until after
  // they are gone.
  ContextInForce inForce_{this};
  std::unique_ptr<GLView> view_;
  bool displayStats_ = false;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;

  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> pending_;
  std::optional<Transition> pendingTransition_;
  std::optional<ActiveTransition> transition_;

  Scheduler scheduler_;
  EventDispatcher events_;
  TextureCache textures_;
  AudioEngine audio_;

  std::vector<std::unique_ptr<Node>> releasePool_;
  // Nodes with actions or an update, in the order they first got them; null where one died.
  std::vector<Node*> tracked_;
  FrameRenderer* renderer_ = nullptr;
  bool rendered_ = false;  // the renderer has drawn its first frame
  std::uint64_t frames_ = 0;
};

}  // namespace engine
