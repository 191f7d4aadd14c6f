// The fold-out settings panel of the title screen: a gear that fans out rate, sound on/off,
// share and more games to its left. A layer used as a child of the title screen's layer.
#pragma once

#include <memory>

#include "engine/scene/Layer.hpp"
#include "engine/ui/Menu.hpp"

class Baby_setting_panel : public engine::Layer {
 public:
  static std::unique_ptr<Baby_setting_panel> create();
  bool init() override;
  const char* typeName() const override { return "Baby_setting_panel"; }

  void panel_clicked(engine::Node* sender);
  void panel_desable(float);
  void panel_enable(float);

  int item_count = 0;
  bool panel_open = false;
  int open_direction = 0;
  engine::Menu* item_menus[6] = {};  // entries 1 to 5
  engine::MenuItemImage* gear_item = nullptr;
  engine::MenuItemImage* rate_item = nullptr;
  engine::MenuItemImage* sound_item = nullptr;
  engine::MenuItemImage* share_item = nullptr;
  engine::MenuItemImage* more_item = nullptr;
};
