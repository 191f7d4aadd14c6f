#include "engine/scene/Layer.hpp"

#include "engine/app/Director.hpp"

namespace engine {

Layer::Layer() {
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorForPosition(true);
  setContentSize(Director::instance().winSize());
}

bool Layer::init() {
  setContentSize(Director::instance().winSize());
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
