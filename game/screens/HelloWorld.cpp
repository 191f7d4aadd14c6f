#include "screens/HelloWorld.hpp"

bool HelloWorld::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  read_window_size();
  register_touch_listener();
  return true;
}
