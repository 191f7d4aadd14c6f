#include "dressup/Dressup_playarea.hpp"

#include "app/GlobalState.hpp"

bool Dressup_playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  add_settings_panel(dressup_setting);
  read_window_size();
  register_touch_listener();
  return true;
}

void Dressup_playarea::set_touch_enable(float) { unlock_input(); }
