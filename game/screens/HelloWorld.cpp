/*
 * Builds the title screen from the rows of TitleLayout, sets the title and the video button
 * moving, and answers a touch by testing its point against three sprites' boxes. The play button
 * leaves through scene_flow, while the video button and the title lock input and name
 * set_touch_enable as the callback that unlocks it. The touch listener is registered last because
 * onTouchBegan reads the sprite pointers that init fills.
 */
#include "game/screens/HelloWorld.hpp"

#include "engine/actions/Actions.hpp"
#include "engine/core/Log.hpp"
#include "game/app/GlobalState.hpp"
#include "game/app/SceneFlow.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/bridge/AdmobHelper.hpp"
#include "game/panels/Baby_setting_panel.hpp"
#include "game/screens/TitleLayout.hpp"

using namespace engine::actions;

std::vector<std::string> HelloWorld::shownImages() {
  using namespace title_layout;
  return {kBackground.image, kTitle.image, kPlayButton.image, kVideoButton.image};
}

bool HelloWorld::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);

  // The raw pointer is taken before the move hands the panel to the layer; without a panel the
  // screen is still built.
  if (auto panel = Baby_setting_panel::create()) {
    main_setting = panel.get();
    panel->setPosition(-10, 50);
    addChild(std::move(panel), 500);
  }
  read_window_size();
  AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN();
  play_sound_effect("prom night title.mp3");

  // The whole layer, its panel included, zooms in about the window's centre.
  setScale(2.0f);
  runAction(scaleTo(0.5, 1.0f));

  background = add_row(title_layout::kBackground);
  title = add_row(title_layout::kTitle);
  title->runAction(repeatForever(sequence(rotateTo(1.0, -6), rotateTo(1.0, 6))));
  play_button = add_row(title_layout::kPlayButton);
  video_button = add_row(title_layout::kVideoButton);
  // Both scales are absolute, so after the first second the button swings between 0.7 and 0.8,
  // whatever its row says.
  video_button->runAction(repeatForever(sequence(scaleTo(1.0, 0.7f), scaleTo(1.0, 0.8f))));

  register_touch_listener();
  return true;
}

bool HelloWorld::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 p = touch.getLocation();
  if (play_button->boundingBox().containsPoint(p)) {
    scene_flow::take(scene_flow::Edge::TitlePlayButton);
  }
  if (video_button->boundingBox().containsPoint(p)) {
    play_sound_effect("done.mp3");
    AdmobHelper::showVideo();
    lock_input(&HelloWorld::set_touch_enable, 0.8);
    engine::logLine("Video_ad");
  }
  if (title->boundingBox().containsPoint(p)) {
    // The 1.2 s lock outlasts the 1 s turn.
    lock_input(&HelloWorld::set_touch_enable, 1.2);
    // Drawn over the rocking, which takes the title back when the turn ends.
    title->runAction(rotateBy(1.0, 360));
  }
  return true;
}

void HelloWorld::on_back_key() { AdmobHelper::exitDialog(); }

void HelloWorld::set_touch_enable(float) { unlock_input(); }
