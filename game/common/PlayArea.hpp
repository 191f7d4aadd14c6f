// What the three play areas share: their settings panel in the top-left corner, the back key and
// the level button back to level selection, the completion popup's way back, and the one-second
// input lock.
#pragma once

#include <memory>

#include "game/common/ScreenLayer.hpp"

class PlayArea : public ScreenLayer {
 public:
  // Back goes straight to level selection, without transition.
  void on_back_key() override;
  // The level item of the dress-up's completion popup: "click.mp3", then level selection at once.
  static void leave_from_completion_popup();

 protected:
  // Creates the play-area panel (a Setting_Playarea: the template keeps the panels, which sit
  // above this layer, out of its includes), stores it in the screen's global, places it at raw
  // (10, -10) and adds it above everything at z 500. Null if the panel failed to build.
  template <class Panel>
  Panel* add_settings_panel(Panel*& global) {
    std::unique_ptr<Panel> panel = Panel::create();
    if (!panel) {
      return nullptr;
    }
    global = panel.get();
    panel->setPosition(10, -10);
    return addChild(std::move(panel), 500);
  }
  static void leave_with_page_turn();
};
