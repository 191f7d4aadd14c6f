/*
 * Gives the play areas their shared ways back to level selection, plain or with a page turn, and
 * their shared settings panel.
 */
#include "app/PlayArea.hpp"

#include "app/SoundEffects.hpp"
#include "panels/Setting_Playarea.hpp"
#include "screens/level_screen.hpp"

void PlayArea::on_back_key() {
  engine::Director::instance().replaceScene(level_screen::createScene());
}

Setting_Playarea* PlayArea::add_settings_panel(Setting_Playarea*& global) {
  auto panel = Setting_Playarea::create();
  if (!panel) {
    return nullptr;
  }
  // Set before the move below empties panel; the layer then owns the object and global only
  // borrows it.
  global = panel.get();
  panel->setPosition(10, -10);
  return addChild(std::move(panel), 500);
}

engine::Sprite* PlayArea::add_level_button() { return add_sprite("level_button", "level_screen_button.png", 60, 965, 0.8f); }

void PlayArea::leave_with_page_turn() {
  play_sound_effect("done.mp3");
  engine::Director::instance().replaceScene(level_screen::createScene(),
                                            engine::Transition{engine::TransitionKind::PageTurnBackward, 2.0});
}
