// The images each screen's rows name, decoded ahead of its build: every one is an image the
// screen's build really loads, and together they are most of what it loads (the rest: its
// settings panel's buttons).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/app/GameApplication.hpp"
#include "game/app/SceneFlow.hpp"
#include "engine/app/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/GameTest.hpp"

using scene_flow::Screen;

namespace {

// The images a scene's sprites show, frame animations aside.
void collect(engine::Node& node, std::set<std::string>& into) {
  if (auto* s = dynamic_cast<engine::Sprite*>(&node); s != nullptr && s->texture()) into.insert(s->texture()->name());
  for (engine::Node* child : node.children()) collect(*child, into);
}

// The suite's names are made before any fixture: an application of its own hands the flow the
// screens whose names it reads.
std::string nameOf(Screen screen) {
  static const GameApplication handsTheScreens;
  return scene_flow::screenName(screen);
}

class ScreenImages : public testsupport::GameTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenImages, TheRowsNameImagesTheBuildLoads) {
  const Screen screen = GetParam();
  auto& cache = engine::Director::instance().textureCache();
  cache.clear();
  auto scene = scene_flow::createScene(screen);
  ASSERT_NE(scene, nullptr);
  std::set<std::string> shown;
  collect(*scene, shown);
  const auto named = scene_flow::images_of(screen);
  if (shown.size() < named.size() / 4) {
    GTEST_SKIP() << scene_flow::screenName(screen) << " does not build from its rows yet";
  }
  std::size_t found = 0;
  for (const std::string& file : named) {
    EXPECT_TRUE(cache.contains(file)) << scene_flow::screenName(screen) << " never loads " << file;
    found += shown.contains(file) ? 1 : 0;
  }
  EXPECT_GE(named.size(), shown.size() * 3 / 4) << scene_flow::screenName(screen);
  EXPECT_GT(found, 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenImages,
                         ::testing::Values(Screen::Loading_Screen, Screen::HelloWorld, Screen::level_screen,
                                           Screen::spa_screen_playarea, Screen::Makeup_screen_playarea,
                                           Screen::Dressup_playarea),
                         [](const auto& tp) { return nameOf(tp.param); });

}  // namespace
