#include "WebInput.hpp"

#include "engine/app/Director.hpp"
#include "engine/scene/Listeners.hpp"

namespace engine::web {
namespace {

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

}  // namespace

bool PageInput::pump() {
  SDL_Event e;
  bool going = true;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) going = false;
    handle(e);
  }
  return going;
}

void PageInput::handle(const SDL_Event& e) {
  auto& director = Director::instance();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
        mouseDown_ = true;
        director.touchBegan(toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
        director.touchMoved(toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = false;
        director.touchEnded(toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_FINGERDOWN:
      if (!fingerDown_ && !mouseDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        director.touchBegan(fingerToDesign(e.tfinger));
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) director.touchMoved(fingerToDesign(e.tfinger));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        director.touchEnded(fingerToDesign(e.tfinger));
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat == 0) director.keyPressed(keyFor(e.key.keysym.scancode));
      break;
    case SDL_KEYUP:
      director.keyReleased(keyFor(e.key.keysym.scancode));
      break;
    default:
      break;
  }
}

Vec2 PageInput::fingerToDesign(const SDL_TouchFingerEvent& f) const {
  const Size frame = view_.frameSize();
  return toDesign(f.x * frame.width, f.y * frame.height);
}

}  // namespace engine::web
