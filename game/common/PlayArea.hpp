// What the three play areas share: their settings panel in the top-left corner, the back key and
// the level button back to level selection, the completion popup's way back, and the one-second
// input lock.
#pragma once

#include "game/common/ScreenLayer.hpp"

class Setting_Playarea;

class PlayArea : public ScreenLayer {
 public:
  // Back goes straight to level selection, without transition.
  void on_back_key() override;
  // The level item of the dress-up's completion popup: "click.mp3", then level selection at once.
  static void leave_from_completion_popup();

 protected:
  // Creates the play-area panel, stores it in the screen's global, places it at raw (10, -10)
  // and adds it above everything at z 500.
  Setting_Playarea* add_settings_panel(Setting_Playarea*& global);
  static void leave_with_page_turn();
};
