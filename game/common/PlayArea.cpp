#include "game/common/PlayArea.hpp"

#include "game/app/SceneFlow.hpp"
#include "game/panels/Setting_Playarea.hpp"

using scene_flow::Edge;

void PlayArea::on_back_key() { scene_flow::take(Edge::PlayAreaBackKey); }

void PlayArea::leave_from_completion_popup() { scene_flow::take(Edge::PopupLevelItem); }

Setting_Playarea* PlayArea::add_settings_panel(Setting_Playarea*& global) {
  auto panel = Setting_Playarea::create();
  if (!panel) {
    return nullptr;
  }
  global = panel.get();
  panel->setPosition(10, -10);
  return addChild(std::move(panel), 500);
}


void PlayArea::leave_with_page_turn() { scene_flow::take(Edge::PlayAreaLevelButton); }
