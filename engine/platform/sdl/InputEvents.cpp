/*
 * Key events are translated and sent straight to the sink, while other events go to the touch
 * tracker, which reports to the same sink; DirectorInput is a sink that passes each call on to the
 * director.
 */
#include "engine/platform/sdl/InputEvents.hpp"

#include <utility>

#include "engine/app/Director.hpp"

namespace engine::sdl {

// The director is looked up on each call, so this sink keeps no state of its own.
void DirectorInput::touchBegan(Vec2 point) { Director::instance().touchBegan(point); }
void DirectorInput::touchMoved(Vec2 point) { Director::instance().touchMoved(point); }
void DirectorInput::touchEnded(Vec2 point) { Director::instance().touchEnded(point); }
void DirectorInput::keyPressed(KeyCode key) { Director::instance().keyPressed(key); }
void DirectorInput::keyReleased(KeyCode key) { Director::instance().keyReleased(key); }

KeyCode keyFor(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK:
      return KeyCode::Back;
    case SDL_SCANCODE_MENU:
      return KeyCode::Menu;
    default:
      return KeyCode::Other;
  }
}

InputEvents::InputEvents(const GLView& view, InputSink& sink, TouchTracker::ButtonProbe leftButtonDown)
    : sink_(sink), touches_(view, sink, std::move(leftButtonDown)) {}

void InputEvents::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      if (e.key.repeat == 0) sink_.keyPressed(keyFor(e.key.keysym.scancode));
      break;
    case SDL_KEYUP:
      sink_.keyReleased(keyFor(e.key.keysym.scancode));
      break;
    default:
      // Window and background events land here too, since some of them end the touch under way.
      touches_.handle(e);
      break;
  }
}

}  // namespace engine::sdl
