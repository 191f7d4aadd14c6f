#include "screens/level_screen.hpp"

#include "app/SoundEffects.hpp"
#include "bridge/AdmobHelper.hpp"
#include "dressup/Dressup_playarea.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "makeup/Makeup_screen_playarea.hpp"
#include "screens/HelloWorld.hpp"
#include "spa/spa_screen_playarea.hpp"

using namespace engine::actions;

namespace {

// Raw, far off the canvas: out of sight and out of reach.
constexpr engine::Vec2 kParked{2000, 2000};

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

engine::Sprite* level_screen::add_view(const char* name, const char* file, float x, float y, engine::Vec2 slideTo,
                                       double slide, double rock) {
  engine::Sprite* view = add_sprite(name, file, x, y, 0.8f);
  // Anchored at the top centre, so the rocking swings the cards like hanging signs.
  view->setAnchorPoint({0.5f, 1.0f});
  view->runAction(moveTo(slide, at(slideTo.x, slideTo.y)));
  view->runAction(repeatForever(sequence(rotateTo(rock, 5), rotateTo(rock, -5))));
  return view;
}

bool level_screen::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  read_window_size();
  AdmobHelper::showAdFullScreen();

  background = add_sprite("background", "level_screen_bg.png", 384, 512);
  spa_view = add_view("spa_view", "spa_view.png", -170, 868.414612f, {170, 868.414612f}, 1.5, 1.0);
  makeup_view = add_view("makeup_view", "makeup_view.png", 2000, 868.414612f, {570, 868.414612f}, 1.5, 1.2);
  dressup_view =
      add_view("dressup_view", "dressup_view.png", 367.027466f, -477.057434f, {367.027466f, 477.057434f}, 1.0, 1.0);
  home_button = add_sprite("home_button", "home_button.png", 60, 960);
  home_button->runAction(repeatForever(sequence(scaleTo(0.8, 0.9f), scaleTo(0.8, 1.0f))));
  video_button = add_sprite("video_button", "video_ads.png", 690, 966, 0.8f);
  video_button->runAction(repeatForever(sequence(scaleTo(1.0, 0.7f), scaleTo(1.0, 0.8f))));

  register_touch_listener();
  return true;
}

void level_screen::choose(int area, engine::Sprite* chosen, void (level_screen::*replace)(float)) {
  selected_area = area;
  play_sound_effect("click.mp3");
  chosen->runAction(moveTo(0.5, at(384, 700)));
  for (engine::Sprite* view : {spa_view, makeup_view, dressup_view}) {
    if (view != chosen) view->setPosition(kParked);
  }
  // A second touch on the chosen view keeps the first touch's deadlines.
  scheduleOnce(&level_screen::particle, 0.5);
  scheduleOnce(replace, 2.5);
}

bool level_screen::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 p = touch.getLocation();
  if (home_button->boundingBox().containsPoint(p)) {
    play_sound_effect("click.mp3");
    engine::Director::instance().replaceScene(HelloWorld::createScene());
  }
  if (video_button->boundingBox().containsPoint(p)) {
    play_sound_effect("done.mp3");
    AdmobHelper::showVideo();
    lock_input(&level_screen::set_touch_enable, 0.8);
    engine::logLine("Video_ad");
  }
  // Each view rule parks the other two views before they are tested.
  if (spa_view->boundingBox().containsPoint(p)) {
    choose(1, spa_view, &level_screen::spa_replace);
  }
  if (makeup_view->boundingBox().containsPoint(p)) {
    choose(2, makeup_view, &level_screen::makeup_replace);
  }
  if (dressup_view->boundingBox().containsPoint(p)) {
    choose(3, dressup_view, &level_screen::dress_replace);
  }
  return true;
}

void level_screen::particle(float) {
  if (selected_area < 1 || selected_area > 3) {
    return;
  }
  const Burst& row = kBursts[selected_area];
  auto system = engine::ParticleSystem::create(row.plist);
  (this->*row.view)
      ->runAction(sequence(scaleTo(0.5, 1.1f), scaleTo(0.5, 1.0f), scaleTo(0.5, 1.1f), scaleTo(0.5, 1.0f)));
  burst = system.get();
  if (system) {
    system->setPosition(at(384, 512));
    scale_by_layout(system.get());
    addChild(std::move(system), 5);
  }
}

void level_screen::spa_replace(float) {
  engine::Director::instance().replaceScene(spa_screen_playarea::createScene(),
                                            engine::Transition{engine::TransitionKind::FlipHorizontal, 1.0});
}

void level_screen::makeup_replace(float) {
  engine::Director::instance().replaceScene(Makeup_screen_playarea::createScene(),
                                            engine::Transition{engine::TransitionKind::FlipVertical, 1.0});
}

void level_screen::dress_replace(float) {
  engine::Director::instance().replaceScene(Dressup_playarea::createScene(),
                                            engine::Transition{engine::TransitionKind::VerticalBarWipe, 1.0});
}

void level_screen::on_back_key() { engine::Director::instance().replaceScene(HelloWorld::createScene()); }

void level_screen::set_touch_enable(float) { unlock_input(); }
