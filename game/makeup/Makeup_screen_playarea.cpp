#include "makeup/Makeup_screen_playarea.hpp"

#include "app/GlobalState.hpp"

bool Makeup_screen_playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  add_settings_panel(makeup_setting);
  read_window_size();
  level_button = add_level_button();
  register_touch_listener();
  return true;
}

bool Makeup_screen_playarea::onTouchBegan(const engine::Touch& touch) {
  if (level_button->boundingBox().containsPoint(touch.getLocation())) {
    leave_with_page_turn();
  }
  return true;
}

void Makeup_screen_playarea::set_touch_enable(float) { unlock_input(); }
