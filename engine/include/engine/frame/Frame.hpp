// One frame to draw, as the director hands it to whoever draws (a window, an off-screen capture):
// the running scene, and the transition if one runs. A frame borrows all it points to for the
// length of one draw; it owns nothing.
#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/frame/Transition.hpp"

namespace engine {

class Scene;
class TextureCache;

struct Frame {
  const Scene* scene = nullptr;     // the running scene (the incoming one of a transition); null: none
  bool transitioning = false;       // a transition runs (the outgoing scene may be gone already)
  const Scene* outgoing = nullptr;  // the scene the transition leaves, standing still; else null
  Transition transition{};          // the running transition's kind and length
  double progress = 1.0;            // how far it has come, 0 to 1
  bool leaving = false;             // no transition runs, and the next frame starts one from this scene
  Size design;                      // the design canvas, in design points
  TextureCache* uploads = nullptr;  // whose decoded-ahead images go to the GPU after the frame; may be null
};

// Draws frames; installed by the platform. Not owned by whoever calls it.
class FrameRenderer {
 public:
  virtual ~FrameRenderer();
  virtual void renderFrame(const Frame& frame) = 0;
};

}  // namespace engine
