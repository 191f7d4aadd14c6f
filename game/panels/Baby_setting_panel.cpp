#include "panels/Baby_setting_panel.hpp"

#include "app/ScreenLayer.hpp"

std::unique_ptr<Baby_setting_panel> Baby_setting_panel::create() { return createInitialised<Baby_setting_panel>(); }

bool Baby_setting_panel::init() {
  if (!Layer::init()) {
    return false;
  }
  item_count = 5;
  open_direction = 4;
  return true;
}

void Baby_setting_panel::panel_clicked(engine::Node*) {}
void Baby_setting_panel::panel_desable(float) {}
void Baby_setting_panel::panel_enable(float) {}
