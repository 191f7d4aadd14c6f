/*
 * Changes screens from a constant table, kEdges, looked up by Edge, and builds them from a second
 * table handed in through useScreens(). trigger() starts decoding and plays the sound, change()
 * builds the new scene and replaces the running one, and take() does both at once. Until
 * useScreens() accepts a table, a screen lookup gives null, so createScene() logs and returns null
 * while prefetch() does nothing.
 */
#include "game/app/SceneFlow.hpp"

#include <cstddef>
#include <string_view>

#include "engine/app/Director.hpp"
#include "engine/core/Log.hpp"
#include "game/app/SoundEffects.hpp"

namespace scene_flow {

namespace {

using engine::Transition;
using engine::TransitionKind;

// createScene() searches this text for screen names, so they must be spelled as in the ScreenRow
// table.
constexpr const char* kPlayAreas = "spa_screen_playarea, Makeup_screen_playarea, Dressup_playarea";

// The functions below do not wait for the delay; they only carry it for the screen that owns the
// timer.
constexpr FlowEdge kEdges[] = {
    {Edge::Launch, "launch", "launching has finished", nullptr, 0.0, Screen::Loading_Screen, std::nullopt},
    {Edge::LoadingTimeUp, "Loading_Screen", "one-shot Replace_scene scheduled at creation", nullptr, 10.0,
     Screen::HelloWorld, std::nullopt},
    {Edge::TitlePlayButton, "HelloWorld", "touch-down on the play button", "play_btn.mp3", 0.0, Screen::level_screen,
     Transition{TransitionKind::MoveInFromLeft, 1.0}},
    {Edge::LevelHomeButton, "level_screen", "touch-down on the home button", "click.mp3", 0.0, Screen::HelloWorld,
     std::nullopt},
    {Edge::LevelBackKey, "level_screen", "back key", nullptr, 0.0, Screen::HelloWorld, std::nullopt},
    {Edge::SpaView, "level_screen", "touch-down on the spa view", "click.mp3", 2.5, Screen::spa_screen_playarea,
     Transition{TransitionKind::FlipHorizontal, 1.0}},
    {Edge::MakeupView, "level_screen", "touch-down on the makeup view", "click.mp3", 2.5,
     Screen::Makeup_screen_playarea, Transition{TransitionKind::FlipVertical, 1.0}},
    {Edge::DressupView, "level_screen", "touch-down on the dress-up view", "click.mp3", 2.5, Screen::Dressup_playarea,
     Transition{TransitionKind::VerticalBarWipe, 1.0}},
    {Edge::PlayAreaLevelButton, "spa_screen_playarea, Makeup_screen_playarea", "touch-down on its level button",
     "done.mp3", 0.0, Screen::level_screen, Transition{TransitionKind::PageTurnBackward, 2.0}},
    {Edge::PlayAreaBackKey, kPlayAreas, "back key", nullptr, 0.0, Screen::level_screen, std::nullopt},
    // The sound is the tap sound the panel plays for every one of its buttons.
    {Edge::PanelLevelItem, kPlayAreas, "level item of the settings panel", "tap_sound.mp3", 0.5,
     Screen::level_screen, std::nullopt},
    {Edge::PopupLevelItem, "Dressup_playarea", "level item of the completion popup", "click.mp3", 0.0,
     Screen::level_screen, std::nullopt},
};

// Handed by useScreens, indexed by Screen; empty until then.
std::span<const ScreenRow> gScreens;

// An empty table fails the range check too, so this is null before useScreens() as well as for a
// value past the last row.
const ScreenRow* row_of(Screen screen) {
  const auto i = static_cast<std::size_t>(screen);
  return i < gScreens.size() ? &gScreens[i] : nullptr;
}

constexpr bool inEdgeOrder() {
  for (std::size_t i = 0; i < std::size(kEdges); ++i) {
    if (kEdges[i].edge != static_cast<Edge>(i)) return false;
  }
  return true;
}
// edge() indexes without a check, so a row out of step with the enum has to stop the build here.
// Only existing rows are compared, so a new Edge at the end needs its row added along with it.
static_assert(inEdgeOrder(), "kEdges is indexed by Edge");

}  // namespace

std::span<const FlowEdge> edges() { return kEdges; }

const FlowEdge& edge(Edge name) { return kEdges[static_cast<std::size_t>(name)]; }

// Checks the order, not the length: with a shorter table, the screens beyond its end have no row.
// On a mismatch the earlier table stays in use. The span does not own the rows, so they must
// outlive the flow.
void useScreens(std::span<const ScreenRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].screen != static_cast<Screen>(i)) {
      engine::log("scene flow: screen row %zu is out of order; no screens used", i);
      return;
    }
  }
  gScreens = rows;
}

const char* screenName(Screen screen) {
  const ScreenRow* row = row_of(screen);
  return row != nullptr ? row->name : "(no screen)";
}

std::unique_ptr<engine::Scene> createScene(Screen screen) {
  const ScreenRow* row = row_of(screen);
  if (row == nullptr) {
    engine::log("scene flow: no screens handed; %d not built", static_cast<int>(screen));
    return nullptr;
  }
  auto scene = row->create();
  // The front screens this one leads to without a choice of play area are decoded while it
  // runs; a play area's images wait for the touch that chooses it (trigger()).
  for (const FlowEdge& e : kEdges) {
    // from may list several screens, hence the search. For level_screen the home button and back
    // key edges match and lead to HelloWorld, which is prefetched; the three view edges match as
    // well but lead to play areas and are passed over.
    const bool fromHere = e.edge != Edge::Launch && std::string_view(e.from).find(screenName(screen)) != std::string_view::npos;
    const bool front = e.to == Screen::HelloWorld || e.to == Screen::level_screen;
    if (fromHere && front) prefetch(e.to);
  }
  return scene;
}

std::vector<std::string> images_of(Screen screen) {
  const ScreenRow* row = row_of(screen);
  return row != nullptr ? row->images() : std::vector<std::string>{};
}

void prefetch(Screen screen) {
  if (const ScreenRow* row = row_of(screen)) engine::Director::instance().textureCache().prefetch(row->images());
}

void trigger(Edge name) {
  // From the touch to the change: the new screen's images are decoded meanwhile.
  prefetch(edge(name).to);
  if (const char* sound = edge(name).sound) {
    play_sound_effect(sound);
  }
}

void change(Edge name) {
  // The reference points into the constant table, so it stays valid while the running scene is
  // replaced.
  const FlowEdge& row = edge(name);
  // Edges without a touch before them (timers): what the workers decode now, the build need not.
  prefetch(row.to);
  engine::Director::instance().replaceScene(createScene(row.to), row.transition);
}

void take(Edge name) {
  trigger(name);
  change(name);
}

}  // namespace scene_flow
