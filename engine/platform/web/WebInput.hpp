// SDL's events in the page turned into the game's input: the left mouse button or the first
// finger is the touch (one finger, as on the desktop), Escape and Backspace the back key.
// Visibility is not taken from SDL: the page reports it as it happens (a hidden page gets no
// frames, so SDL's event would wait for the page to be shown again).
//
// Ownership: borrows the view, which outlives it. Units: SDL window coordinates (CSS pixels of
// the canvas) and SDL's 0..1 finger coordinates in, design points out.
#pragma once

#include <SDL.h>

#include "engine/app/GLView.hpp"
#include "engine/core/Geometry.hpp"

namespace engine::web {

class PageInput {
 public:
  explicit PageInput(const GLView& view) : view_(view) {}

  // Handles every waiting event; false if the page is going away.
  bool pump();

 private:
  void handle(const SDL_Event& e);
  Vec2 toDesign(float x, float y) const { return view_.frameToDesign({x, y}); }
  Vec2 fingerToDesign(const SDL_TouchFingerEvent& f) const;

  const GLView& view_;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace engine::web
