#include "engine/scene/Layer.hpp"

namespace engine {

Layer::Layer() {
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorForPosition(true);
  setContentSize(contextCanvasSize());
}

bool Layer::init() {
  setContentSize(contextCanvasSize());
  return true;
}

void Layer::setKeypadEnabled(bool enabled) {
  if (enabled && keypad_ == nullptr) {
    keypad_ = addKeyListener({nullptr, [this](KeyCode key) { onKeyReleased(key); }});
  } else if (!enabled && keypad_ != nullptr) {
    keypad_->onKeyReleased = nullptr;
  } else if (enabled) {
    keypad_->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
  }
}

}  // namespace engine
