/*
 * Places the play areas' buttons at one spot, fans them out to the right and adds a button that
 * leaves for the level screen. Taps run through FoldOutPanel's begin_tap before their tag picks
 * the action.
 */
#include "game/panels/Setting_Playarea.hpp"

#include "game/app/SceneFlow.hpp"
#include "game/common/ScreenLayer.hpp"
#include "game/bridge/AdmobHelper.hpp"
#include "engine/core/Log.hpp"

std::unique_ptr<Setting_Playarea> Setting_Playarea::create() { return createInitialised<Setting_Playarea>(); }

bool Setting_Playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  // Set to match the five entries build_buttons fills. fold_or_unfold dereferences entries 1 to
  // item_count without a null check, so a larger count would reach past them.
  item_count = 5;
  open_direction = kRight;
  build_buttons("level_screen_button.png", level_item, 60, 960);
  return true;
}

void Setting_Playarea::panel_clicked(engine::Node* sender) {
  switch (begin_tap(sender)) {
    case kGear:
      fold_or_unfold(/*turnGear=*/true);
      break;
    case kSecond:
      // The edge's sound is the tap sound begin_tap has played.
      pulse(level_item, {{0.9f, 0.2}, {1.0f, 0.2}});
      // The scene change is scheduled, not made here, so the tap handler returns first and the
      // pulse can start. The delay and the change itself name the same edge and must stay paired.
      scheduleOnce(&Setting_Playarea::goto_levelScreen, scene_flow::edge(scene_flow::Edge::PanelLevelItem).delay);
      break;
    case kSound:
      toggle_sound();
      break;
    case kShare:
      pulse(share_item, {{0.5f, 0.2}, {1.0f, 0.2}});
      AdmobHelper::shareApp();
      break;
    case kMore:
      pulse(more_item, {{0.5f, 0.3}, {1.0f, 0.3}, {1.0f, 0.2}});
      engine::logLine("More_games");
      // Like the title screen's more button, and as a player expects of it.
      AdmobHelper::moreGames();
      break;
    default:
      break;
  }
}

void Setting_Playarea::goto_levelScreen(float) { scene_flow::change(scene_flow::Edge::PanelLevelItem); }
