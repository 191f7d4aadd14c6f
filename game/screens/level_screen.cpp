/*
 * Builds the level selection from the rows of LevelLayout and turns a touch on a card into a timed
 * change of scene. onTouchBegan passes the card to choose, which records selected_area, moves the
 * cards and schedules two callbacks: particle for the burst, then the replace method for that
 * area. The home button and the back key leave through scene_flow::take without this delay.
 */
#include "game/screens/level_screen.hpp"

#include "engine/actions/Actions.hpp"
#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/app/SceneFlow.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/bridge/AdmobHelper.hpp"
#include "game/screens/LevelLayout.hpp"

using namespace engine::actions;
using scene_flow::Edge;
namespace lay = level_layout;

namespace {

// The member pointer lets particle find the card to pulse from selected_area alone; the empty row
// 0 stands for no choice and is never used.
struct Burst {
  const char* plist;
  engine::Sprite* level_screen::*view;
};

// Indexed by selected_area.
constexpr Burst kBursts[] = {
    {nullptr, nullptr},
    {"ExplodingRing.plist", &level_screen::spa_view},
    {"dress.plist", &level_screen::makeup_view},
    {"SimpleTAskFinishStars2.plist", &level_screen::dressup_view},
};

}  // namespace

// Slide and rocking are separate actions, so the card already swings while it moves in; in one
// repeated sequence the slide would be repeated too.
engine::Sprite* level_screen::add_view(const lay::View& view) {
  engine::Sprite* sprite = add_row(view.row);
  sprite->runAction(moveTo(view.slide, at(view.to)));
  sprite->runAction(repeatForever(sequence(rotateTo(view.rock, 5), rotateTo(view.rock, -5))));
  return sprite;
}

std::vector<std::string> level_screen::shownImages() {
  using namespace level_layout;
  std::vector<std::string> files = {kBackground.image, kHomeButton.image, kVideoButton.image};
  for (const auto& v : kViews) files.emplace_back(v.row.image);
  return files;
}

bool level_screen::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  read_window_size();
  AdmobHelper::showAdFullScreen();

  background = add_row(lay::kBackground);
  spa_view = add_view(lay::kSpaView);
  makeup_view = add_view(lay::kMakeupView);
  dressup_view = add_view(lay::kDressupView);
  home_button = add_row(lay::kHomeButton);
  home_button->runAction(repeatForever(sequence(scaleTo(0.8, 0.9f), scaleTo(0.8, 1.0f))));
  video_button = add_row(lay::kVideoButton);
  video_button->runAction(repeatForever(sequence(scaleTo(1.0, 0.7f), scaleTo(1.0, 0.8f))));

  register_touch_listener();
  return true;
}

// The area is stored first because particle later uses it as an index. The card needs 0.5 s to
// reach its resting place, and the burst is scheduled for that same moment. The edge given here
// supplies the delay, and the replace method must name the same edge for the change itself.
void level_screen::choose(int area, engine::Sprite* chosen, Edge edge, void (level_screen::*replace)(float)) {
  selected_area = area;
  scene_flow::trigger(edge);
  chosen->runAction(moveTo(lay::kChooseSeconds, at(lay::kChosenRest)));
  for (engine::Sprite* view : {spa_view, makeup_view, dressup_view}) {
    if (view != chosen) view->setPosition(lay::kParkedRaw.x, lay::kParkedRaw.y);
  }
  // A second touch on the chosen view keeps the first touch's deadlines.
  scheduleOnce(&level_screen::particle, 0.5);
  scheduleOnce(replace, scene_flow::edge(edge).delay);
}

// The tests are separate ifs rather than a chain, so a point inside two boxes sets off both rules.
bool level_screen::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 p = touch.getLocation();
  if (home_button->boundingBox().containsPoint(p)) {
    scene_flow::take(Edge::LevelHomeButton);
  }
  if (video_button->boundingBox().containsPoint(p)) {
    play_sound_effect("done.mp3");
    AdmobHelper::showVideo();
    lock_input(&level_screen::set_touch_enable, 0.8);
    engine::logLine("Video_ad");
  }
  // Each view rule parks the other two views before they are tested.
  if (spa_view->boundingBox().containsPoint(p)) {
    choose(1, spa_view, Edge::SpaView, &level_screen::spa_replace);
  }
  if (makeup_view->boundingBox().containsPoint(p)) {
    choose(2, makeup_view, Edge::MakeupView, &level_screen::makeup_replace);
  }
  if (dressup_view->boundingBox().containsPoint(p)) {
    choose(3, dressup_view, Edge::DressupView, &level_screen::dress_replace);
  }
  return true;
}

// The four half-second scalings take 2 s, so a pulse begun 0.5 s after the touch ends 2.5 s after
// it. The card pulses even if no particle system could be created; burst is then null.
void level_screen::particle(float) {
  if (selected_area < 1 || selected_area > 3) {
    return;
  }
  const Burst& row = kBursts[selected_area];
  auto system = engine::ParticleSystem::create(row.plist);
  (this->*row.view)
      ->runAction(sequence(scaleTo(0.5, 1.1f), scaleTo(0.5, 1.0f), scaleTo(0.5, 1.1f), scaleTo(0.5, 1.0f)));
  // Taken before the move below gives the system to the layer.
  burst = system.get();
  if (system) {
    system->setPosition(at(lay::kBurstAt));
    scale_by_layout(system.get());
    addChild(std::move(system), lay::kBurstZ);
  }
}

void level_screen::spa_replace(float) { scene_flow::change(Edge::SpaView); }

void level_screen::makeup_replace(float) { scene_flow::change(Edge::MakeupView); }

void level_screen::dress_replace(float) { scene_flow::change(Edge::DressupView); }

void level_screen::on_back_key() { scene_flow::take(Edge::LevelBackKey); }

void level_screen::set_touch_enable(float) { unlock_input(); }
