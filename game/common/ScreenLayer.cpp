/*
 * Places a screen's nodes, routes its input and keeps the single record of whose lock is in force.
 * read_window_size must run before anything is placed: the factors start at 0, which would put
 * every design position at the origin with zero scale. Touches and the back key then reach the
 * screen through virtual handlers.
 */
#include "game/common/ScreenLayer.hpp"

#include "engine/core/Log.hpp"

namespace {

// The screen whose lock holds input off, or null. Never dereferenced: it is only compared, and
// cleared as that screen dies.
const ScreenLayer* input_lock_holder = nullptr;

}  // namespace

ScreenLayer::~ScreenLayer() {
  // If screen A locks and screen B locks after it, destroying A leaves B's lock standing.
  if (input_lock_holder != this) {
    return;
  }
  // A transition under way keeps input off and switches it on as it ends; an old screen released
  // during it must not open it to touches early.
  if (engine::Director::instance().transition() != nullptr) {
    // Forgotten even though input stays off, since a later screen allocated at the same address
    // would otherwise pass for the holder.
    input_lock_holder = nullptr;
    return;
  }
  unlock_input();
}

// Locks are not counted: a new one replaces the holder, and a single unlock_input ends it whoever
// took it.
void ScreenLayer::hold_input_lock() {
  input_lock_holder = this;
  engine::Director::instance().eventDispatcher().setEnabled(false);
}

void ScreenLayer::unlock_input() {
  input_lock_holder = nullptr;
  engine::Director::instance().eventDispatcher().setEnabled(true);
}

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

// The axes scale separately: a 1536 x 1024 window gives factors 2 and 1, so design point (100, 50)
// lands at (200, 50).
void ScreenLayer::read_window_size() {
  win_size = engine::Director::instance().winSize();
  scale_x = win_size.width / layout::kCanvasWidth;
  scale_y = win_size.height / layout::kCanvasHeight;
}

// The lambdas capture this and call virtual methods, so a screen's overrides receive the touches.
void ScreenLayer::register_touch_listener() {
  engine::TouchListener listener;
  listener.swallowTouches = false;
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
  return addChild(std::move(sprite), z);
}

engine::Vec2 ScreenLayer::place_of(const layout::NodeRow& row) const {
  return row.place == layout::Place::Raw ? engine::Vec2{row.at.x, row.at.y} : at(row.at.x, row.at.y);
}

engine::Sprite* ScreenLayer::add_row(const layout::NodeRow& row, const char* name) {
  auto sprite = engine::Sprite::create(row.image ? row.image : "");
  sprite->setName(name ? name : row.member);
  sprite->setPosition(place_of(row));
  sprite->setScale(row.k.x * scale_x, row.k.y * scale_y);
  sprite->setAnchorPoint({row.anchor.x, row.anchor.y});
  if (row.start == layout::Start::Hidden) {
    sprite->setVisible(false);
  } else if (row.start == layout::Start::Transparent) {
    sprite->setOpacity(0);
  }
  return addChild(std::move(sprite), row.z);
}
