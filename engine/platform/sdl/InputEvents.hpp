// SDL's input events made into the game's: the one touch (TouchTracker.hpp) and the back and menu
// keys, handed to an input sink (the running game's director, for the programs). Every SDL
// target shares it: the desktop window and the web page each pump SDL's events, deal with the
// window, quitting and the lifecycle in their own way, and pass every event here.
//
// Ownership: borrows the view (for the conversion to design points) and the sink; both outlive it.
// Units: SDL window coordinates and 0..1 finger coordinates in, design points out.
#pragma once

#include <SDL.h>

#include "engine/app/GLView.hpp"
#include "engine/platform/sdl/TouchTracker.hpp"
#include "engine/scene/Listeners.hpp"

namespace engine::sdl {

class InputSink : public TouchSink {
 public:
  virtual void keyPressed(KeyCode key) = 0;
  virtual void keyReleased(KeyCode key) = 0;
};

// The input of the running game: the director's touches and keys.
class DirectorInput final : public InputSink {
 public:
  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  void keyPressed(KeyCode key) override;
  void keyReleased(KeyCode key) override;
};

// Escape, Backspace and the Android back key are the back key, the menu key is the menu key,
// anything else is another key.
KeyCode keyFor(SDL_Scancode scancode);

class InputEvents {
 public:
  // The probe, as the tracker's: by default SDL's global mouse state.
  InputEvents(const GLView& view, InputSink& sink, TouchTracker::ButtonProbe leftButtonDown = {});

  // Mouse, finger and key events, and the window and background events that take a touch away;
  // any other is ignored. A held key's repeats press nothing.
  void handle(const SDL_Event& e);
  // Ends the touch under way, if any, at its last point.
  void cancelTouch() { touches_.cancel(); }
  bool touching() const { return touches_.touching(); }

 private:
  InputSink& sink_;
  TouchTracker touches_;
};

}  // namespace engine::sdl
