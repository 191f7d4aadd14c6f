#include "screens/level_screen.hpp"

bool level_screen::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  read_window_size();
  register_touch_listener();
  return true;
}
