/*
 * Maps each way out of a play area to its own scene_flow edge, which take then follows.
 */
#include "game/common/PlayArea.hpp"

#include "game/app/SceneFlow.hpp"

using scene_flow::Edge;

void PlayArea::on_back_key() { scene_flow::take(Edge::PlayAreaBackKey); }

void PlayArea::leave_from_completion_popup() { scene_flow::take(Edge::PopupLevelItem); }

void PlayArea::leave_with_page_turn() { scene_flow::take(Edge::PlayAreaLevelButton); }
