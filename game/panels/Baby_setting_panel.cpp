/*
 * Places five buttons at one spot, fans them out to the left and sends a tap by its tag to rating,
 * sound, sharing or more games. Locking, movement and the sound switch come from FoldOutPanel.
 */
#include "game/panels/Baby_setting_panel.hpp"

#include "engine/core/Log.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/bridge/AdmobHelper.hpp"
#include "game/common/ScreenLayer.hpp"

std::unique_ptr<Baby_setting_panel> Baby_setting_panel::create() { return createInitialised<Baby_setting_panel>(); }

bool Baby_setting_panel::init() {
  if (!Layer::init()) {
    return false;
  }
  item_count = 5;
  open_direction = kLeft;
  // Once open, the fan's 120-unit steps put entries 1 to 5 at x 700, 580, 460, 340 and 220.
  build_buttons("rate-us.png", rate_item, 700, 200);
  return true;
}

void Baby_setting_panel::panel_clicked(engine::Node* sender) {
  switch (begin_tap(sender)) {
    case kGear:
      fold_or_unfold(/*turnGear=*/false);
      break;
    case kSecond:
      // The steps add up to 0.8 seconds, so the pulse ends within the one-second lock.
      pulse(rate_item, {{0.5f, 0.3}, {1.2f, 0.3}, {1.0f, 0.2}});
      engine::logLine("RATE US");
      AdmobHelper::rateUs();
      break;
    case kSound:
      pulse(sound_item, {{0.5f, 0.3}, {1.2f, 0.3}, {1.0f, 0.2}});
      toggle_sound();
      break;
    case kShare:
      play_sound_effect("tap_sound.mp3");
      pulse(share_item, {{0.5f, 0.2}, {1.0f, 0.2}});
      AdmobHelper::shareApp();
      break;
    case kMore:
      pulse(more_item, {{0.5f, 0.3}, {1.2f, 0.3}, {1.0f, 0.2}});
      engine::logLine("More_games");
      AdmobHelper::moreGames();
      break;
    default:
      break;
  }
}
