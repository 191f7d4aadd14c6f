// The fold-out settings panel of the play areas (spa, makeup, dress-up): a gear that fans out
// level selection, sound on/off, share and more games to its right. A layer used as a child of
// the play-area layer; the play area owns it and keeps a plain pointer in a global.
#pragma once

#include <memory>

#include "engine/scene/Layer.hpp"
#include "engine/ui/Menu.hpp"

class Setting_Playarea : public engine::Layer {
 public:
  static std::unique_ptr<Setting_Playarea> create();
  bool init() override;
  const char* typeName() const override { return "Setting_Playarea"; }

  // The callback of all five buttons; a play area calls it with gear_item to fold the panel.
  void panel_clicked(engine::Node* sender);
  void panel_desable(float);
  void panel_enable(float);
  void goto_levelScreen(float);

  int item_count = 0;
  bool panel_open = false;
  int open_direction = 0;
  engine::Menu* item_menus[6] = {};  // entries 1 to 5
  engine::MenuItemImage* gear_item = nullptr;
  engine::MenuItemImage* level_item = nullptr;
  engine::MenuItemImage* sound_item = nullptr;
  engine::MenuItemImage* share_item = nullptr;
  engine::MenuItemImage* more_item = nullptr;
};
