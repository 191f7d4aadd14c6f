#include "panels/Setting_Playarea.hpp"

#include "app/ScreenLayer.hpp"

std::unique_ptr<Setting_Playarea> Setting_Playarea::create() { return createInitialised<Setting_Playarea>(); }

bool Setting_Playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  item_count = 5;
  open_direction = 3;
  return true;
}

void Setting_Playarea::panel_clicked(engine::Node*) {}
void Setting_Playarea::panel_desable(float) {}
void Setting_Playarea::panel_enable(float) {}
void Setting_Playarea::goto_levelScreen(float) {}
