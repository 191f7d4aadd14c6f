/*
 * Folds mouse and finger events into a single touch, so the sink gets one began, then any moves,
 * then one ended before the next began. source_ records which device owns the touch; presses from
 * the other device or a second finger are dropped until it ends. begin, move and end make the
 * sink's calls, and last_ keeps the latest point for a touch that is cut short.
 */
#include "engine/platform/sdl/TouchTracker.hpp"

#include <utility>

namespace engine::sdl {

TouchTracker::TouchTracker(const engine::GLView& view, TouchSink& sink, ButtonProbe leftButtonDown)
    : view_(view), sink_(sink), leftButtonDown_(std::move(leftButtonDown)) {
  if (!leftButtonDown_) {
    leftButtonDown_ = [] { return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0; };
  }
}

void TouchTracker::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      windowEvent(e.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      cancel();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a finger as a mouse, under SDL_TOUCH_MOUSEID; taking those as well
      // would handle one finger twice.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      // Still down from before: the release was lost, so that touch ends before this one.
      if (source_ == Source::Mouse) cancel();
      if (source_ == Source::None) begin(Source::Mouse, mousePoint(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (source_ != Source::Mouse || e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Motion with the left button up means the release was missed, so the touch ends at last_,
      // not at this point.
      if ((e.motion.state & SDL_BUTTON_LMASK) == 0) {
        cancel();
      } else {
        move(mousePoint(e.motion.x, e.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && source_ == Source::Mouse && e.button.which != SDL_TOUCH_MOUSEID) {
        end(mousePoint(e.button.x, e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      if (source_ == Source::None) {
        finger_ = e.tfinger.fingerId;
        begin(Source::Finger, fingerPoint(e.tfinger));
      }
      break;
    case SDL_FINGERMOTION:
      if (source_ == Source::Finger && e.tfinger.fingerId == finger_) move(fingerPoint(e.tfinger));
      break;
    case SDL_FINGERUP:
      if (source_ == Source::Finger && e.tfinger.fingerId == finger_) end(fingerPoint(e.tfinger));
      break;
    default:
      break;
  }
}

void TouchTracker::windowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      cancel();
      break;
    // SDL holds the mouse while its button is down, so a pointer that leaves is only let go of
    // with the button up: the release happened where the window could not see it.
    case SDL_WINDOWEVENT_LEAVE:
      if (source_ == Source::Mouse && !leftButtonDown_()) cancel();
      break;
    default:
      break;
  }
}

void TouchTracker::cancel() {
  // Harmless with no touch under way, so focus lost followed by minimized ends the touch once.
  if (source_ != Source::None) end(last_);
}

void TouchTracker::begin(Source source, engine::Vec2 point) {
  source_ = source;
  last_ = point;
  sink_.touchBegan(point);
}

void TouchTracker::move(engine::Vec2 point) {
  last_ = point;
  sink_.touchMoved(point);
}

void TouchTracker::end(engine::Vec2 point) {
  // Cleared before the sink is called, so a cancel made from inside touchEnded cannot end the same
  // touch again.
  source_ = Source::None;
  sink_.touchEnded(point);
}

engine::Vec2 TouchTracker::mousePoint(int x, int y) const {
  return view_.frameToDesign({static_cast<float>(x), static_cast<float>(y)});
}

engine::Vec2 TouchTracker::fingerPoint(const SDL_TouchFingerEvent& f) const {
  // Finger coordinates are fractions of the window: x 0.5 in a frame 768 wide gives 384.
  const engine::Size frame = view_.frameSize();
  return view_.frameToDesign({f.x * frame.width, f.y * frame.height});
}

}  // namespace engine::sdl
