#include "screens/Loading_Screen.hpp"

bool Loading_Screen::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  read_window_size();
  register_touch_listener();
  return true;
}
