// SDL's events in the page turned into the game's input (the SDL targets' own translation,
// engine/platform/sdl/InputEvents.hpp): the left mouse button or the first finger is the touch,
// Escape and Backspace the back key. Visibility is not taken from SDL: the page reports it as it
// happens (a hidden page gets no frames, so SDL's event would wait for the page to be shown again).
//
// Ownership: borrows the view, which outlives it. Units: SDL window coordinates (CSS pixels of
// the canvas) and SDL's 0..1 finger coordinates in, design points out.
#pragma once

#include "engine/app/GLView.hpp"
#include "engine/platform/sdl/InputEvents.hpp"

namespace engine::web {

class PageInput {
 public:
  explicit PageInput(const GLView& view) : input_(view, director_) {}

  // Handles every waiting event; false if the page is going away.
  bool pump();

 private:
  sdl::DirectorInput director_;
  sdl::InputEvents input_;
};

}  // namespace engine::web
