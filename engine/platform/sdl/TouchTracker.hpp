// The one touch the game sees, made from SDL's mouse and finger events: the left button or the
// first finger begins it, its motion moves it, its release ends it; a second finger, or the mouse
// while a finger is down, is ignored.
//
// A touch the system takes away ends where it was last seen, as a phone's cancelled touch does:
// when the window is hidden, minimised or loses the focus, when the pointer leaves the window
// with the button found up, when the game goes to the background, and when the mouse moves with
// the button up (its release was lost meanwhile). The release that comes later, if it comes, and
// the motion after it reach nothing.
//
// Ownership: borrows the view (for the conversion to design points) and the sink; both outlive
// the tracker.
// Units: window pixels (mouse) and 0..1 of the window (fingers) in, design points out.
#pragma once

#include <SDL.h>

#include <functional>

#include "engine/app/GLView.hpp"

namespace engine::sdl {

class TouchSink {
 public:
  virtual ~TouchSink() = default;
  virtual void touchBegan(engine::Vec2 point) = 0;
  virtual void touchMoved(engine::Vec2 point) = 0;
  virtual void touchEnded(engine::Vec2 point) = 0;
};

class TouchTracker {
 public:
  // Whether the left button is really down now, asked when the pointer leaves the window.
  using ButtonProbe = std::function<bool()>;

  // By default the probe asks SDL for the mouse's global state.
  TouchTracker(const engine::GLView& view, TouchSink& sink, ButtonProbe leftButtonDown = {});

  // Mouse, finger, window and background events; any other is ignored.
  void handle(const SDL_Event& e);
  // Ends the touch under way, if any, at its last point.
  void cancel();
  bool touching() const { return source_ != Source::None; }

 private:
  enum class Source { None, Mouse, Finger };

  void windowEvent(const SDL_WindowEvent& w);
  void begin(Source source, engine::Vec2 point);
  void move(engine::Vec2 point);
  void end(engine::Vec2 point);
  engine::Vec2 mousePoint(int x, int y) const;
  engine::Vec2 fingerPoint(const SDL_TouchFingerEvent& f) const;

  const engine::GLView& view_;
  TouchSink& sink_;
  ButtonProbe leftButtonDown_;
  Source source_ = Source::None;
  SDL_FingerID finger_ = 0;
  engine::Vec2 last_;  // design points
};

}  // namespace engine::sdl
