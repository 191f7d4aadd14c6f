// The fold-out settings panel of the title screen: a gear in the lower-right corner that fans out
// rate, sound on/off, share and more games to its left.
#pragma once

#include <memory>

#include "game/panels/FoldOutPanel.hpp"

class Baby_setting_panel : public FoldOutPanel {
 public:
  static std::unique_ptr<Baby_setting_panel> create();
  bool init() override;
  const char* typeName() const override { return "Baby_setting_panel"; }

  void panel_clicked(engine::Node* sender) override;

  engine::MenuItemImage* rate_item = nullptr;
};
