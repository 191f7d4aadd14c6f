#include "spa/spa_screen_playarea.hpp"

#include "app/GlobalState.hpp"

bool spa_screen_playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  unlock_input();
  setKeypadEnabled(true);
  add_settings_panel(spa_setting);
  log_index = 1;
  touch_lock_delay = 1.0f;
  tool_step = 1;
  read_window_size();
  level_button = add_level_button();
  register_touch_listener();
  return true;
}

bool spa_screen_playarea::onTouchBegan(const engine::Touch& touch) {
  if (level_button->boundingBox().containsPoint(touch.getLocation())) {
    leave_with_page_turn();
  }
  return true;
}

// The tools are dragged and put back here once the treatment exists; until then a move or a
// release changes nothing, and the spa writes no touch log line.
void spa_screen_playarea::onTouchMoved(const engine::Touch&) {}
void spa_screen_playarea::onTouchEnded(const engine::Touch&) {}

void spa_screen_playarea::settouchenable_true(float) { unlock_input(); }
