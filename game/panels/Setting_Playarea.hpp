// The fold-out settings panel of the play areas (spa, makeup, dress-up): a gear in the top-left
// corner that fans out level selection, sound on/off, share and more games to its right.
#pragma once

#include <memory>

#include "game/panels/FoldOutPanel.hpp"

class Setting_Playarea : public FoldOutPanel {
 public:
  static std::unique_ptr<Setting_Playarea> create();
  bool init() override;
  const char* typeName() const override { return "Setting_Playarea"; }

  // The callback of all five buttons; a play area calls it with gear_item to fold the panel.
  void panel_clicked(engine::Node* sender) override;
  void goto_levelScreen(float);

  engine::MenuItemImage* level_item = nullptr;
};
