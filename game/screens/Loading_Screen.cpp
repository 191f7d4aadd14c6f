#include "screens/Loading_Screen.hpp"

#include <string>
#include <vector>

#include "bridge/AdmobHelper.hpp"
#include "engine/actions/Actions.hpp"
#include "screens/HelloWorld.hpp"

using namespace engine::actions;
using engine::Vec2;

namespace {

std::vector<std::string> numbered(const char* prefix, int count, const char* suffix) {
  std::vector<std::string> files;
  for (int i = 1; i <= count; ++i) {
    files.push_back(prefix + std::to_string(i) + suffix);
  }
  return files;
}

}  // namespace

bool Loading_Screen::init() {
  if (!Layer::init()) {
    return false;
  }
  unlock_input();
  setKeypadEnabled(true);
  read_window_size();

  background = add_sprite("background", "Loading_Background.png", 384, 512);

  // Each drift ends off one edge, jumps back unseen and shows again.
  auto drift = [this](engine::Sprite* cloud, float x0, float y, float x1) {
    cloud->runAction(repeatForever(sequence(moveTo(12.0, at(x1, y)), hide(), moveTo(0.1, at(x0, y)), show())));
  };
  cloud_1 = add_sprite("cloud_1", "Cloud-1.png", 1000, 680);
  drift(cloud_1, 1000, 680, -200);
  cloud_2 = add_sprite("cloud_2", "Cloud-2.png", -384, 830);
  drift(cloud_2, -384, 830, 850);
  cloud_3 = add_sprite("cloud_3", "Cloud-3.png", 1000, 950);
  drift(cloud_3, 1000, 950, -200);

  auto rock = [](engine::Sprite* tree, float first, float second) {
    tree->setAnchorPoint({0.5f, 0.0f});
    tree->runAction(repeatForever(sequence(rotateTo(1.0, first), rotateTo(1.0, second))));
  };
  tree_1 = add_sprite("tree_1", "Tree-1.png", 252.216034f, 208.498505f);
  rock(tree_1, -2, 2);
  tree_2 = add_sprite("tree_2", "Tree-2.png", 396.978241f, 235.454239f);
  rock(tree_2, 2, -2);
  tree_3 = add_sprite("tree_3", "Tree-3.png", 528.761841f, 233.45752f);
  rock(tree_3, -2, 2);

  const auto birdFrames = numbered("Bird-", 5, ".png");
  auto fly = [&](engine::Sprite* bird, Vec2 to, double seconds, Vec2 back) {
    bird->runAction(repeatForever(sequence(moveTo(seconds, at(to.x, to.y)), hide(), moveTo(0.1, at(back.x, back.y)), show())));
    bird->runAction(repeatForever(animate(engine::Animation::fromFiles(birdFrames, 0.2))));
  };
  bird_a = add_sprite("bird_a", "Bird-1.png", -30, 650.772095f);
  fly(bird_a, {770, 940}, 5.0, {-210, 650});
  bird_b = add_sprite("bird_b", "Bird-1.png", -120, 700.772095f);
  fly(bird_b, {770, 740}, 5.5, {-30, 650});
  bird_c = add_sprite("bird_c", "Bird-1.png", -210, 500.772095f);
  fly(bird_c, {770, 840}, 6.0, {-120, 650});

  loading_sign = add_sprite("loading_sign", "Loading-1.png", 384, 480);
  scale_by_layout(loading_sign, 0.0f);
  loading_sign->runAction(sequence(delay(3.0), scaleTo(3.0, 1.0f)));
  loading_sign->runAction(repeatForever(animate(engine::Animation::fromFiles(numbered("Loading-", 4, ".png"), 0.5))));

  boy = add_sprite("boy", "boy1.png", 800, 175.552643f);
  boy->runAction(moveTo(2.0, at(642.574829f, 175.552643f)));
  boy->runAction(repeatForever(animate(engine::Animation::fromFiles(numbered("boy", 10, ".png"), 0.5))));

  girl = add_sprite("girl", "girl1.png", -200, 175.552643f);
  girl->runAction(sequence(delay(2.0), moveTo(2.0, at(135.414459f, 175.552643f))));
  girl->runAction(repeatForever(animate(engine::Animation::fromFiles(numbered("girl", 10, ".png"), 0.5))));

  scheduleOnce(&Loading_Screen::Replace_scene, 10.0);
  register_touch_listener();
  return true;
}

void Loading_Screen::Replace_scene(float) { engine::Director::instance().replaceScene(HelloWorld::createScene()); }

// The third tree follows the finger, still rocking, and stays where it is let go.
void Loading_Screen::onTouchMoved(const engine::Touch& touch) { tree_3->setPosition(touch.getLocation()); }

// The host shows its exit dialog; the loading screen goes on, its timer untouched.
void Loading_Screen::on_back_key() { AdmobHelper::exitDialog(); }
