/*
 * Gives screens their common input and layout handling: the back key is passed on to
 * on_back_key(), touches arrive through one listener, and sprites are created, named, placed,
 * scaled and added in one call.
 */
#include "app/ScreenLayer.hpp"

#include "engine/core/Log.hpp"

namespace {
// The design canvas every layout is written for.
constexpr float kDesignWidth = 768.0f;
constexpr float kDesignHeight = 1024.0f;
}  // namespace

void ScreenLayer::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) {
    return;
  }
  engine::logLine("You pressed back button");
  on_back_key();
}

bool ScreenLayer::onTouchBegan(const engine::Touch&) { return true; }

void ScreenLayer::onTouchMoved(const engine::Touch&) {}

void ScreenLayer::onTouchEnded(const engine::Touch& touch) {
  const engine::Vec2 p = touch.getLocation();
  engine::log("x= %f  y = %f", static_cast<double>(p.x), static_cast<double>(p.y));
}

void ScreenLayer::read_window_size() {
  win_size = engine::Director::instance().winSize();
  // Each axis has its own factor: a window of 1536 by 1024 gives scale_x 2 and scale_y 1.
  scale_x = win_size.width / kDesignWidth;
  scale_y = win_size.height / kDesignHeight;
}

void ScreenLayer::register_touch_listener() {
  engine::TouchListener listener;
  listener.swallowTouches = false;
  // The callbacks hold a bare this, so the listener must not outlive the layer.
  listener.onTouchBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
  listener.onTouchMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
  listener.onTouchEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
  addTouchListener(std::move(listener));
}

engine::Sprite* ScreenLayer::add_sprite(const char* name, std::string_view file, float x, float y, float k, int z) {
  auto sprite = engine::Sprite::create(file);
  sprite->setName(name);
  sprite->setPosition(at(x, y));
  scale_by_layout(sprite.get(), k);
  // The returned pointer is borrowed; the layer owns the sprite.
  return addChild(std::move(sprite), z);
}
