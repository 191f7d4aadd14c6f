// The monkey plays the real game clean, reaching every screen of the flow, the same way for the
// same seed; and on small games broken on purpose it names the first violation and its event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"
#include "desktop/Monkey.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"
#include "support/TestFolders.hpp"

namespace {

// The photos its camera taps take go into a folder of the test's own.
desktop::MonkeyReport playGame(std::uint64_t events, std::uint64_t seed) {
  const testsupport::TempFolder data;
  engine::Files::setAssetRoot(testsupport::assetFolder());
  engine::Files::setWritableFolder(data.path());
  resetGlobalState();
  GameApplication app;
  desktop::MonkeyOptions options;
  options.events = events;
  options.seed = seed;
  options.eventsPerRun = 1500;
  const auto report = desktop::runMonkey(app, options);
  engine::Files::setWritableFolder({});
  return report;
}

TEST(MonkeyOnTheGame, ReachesEveryScreenOfTheFlowWithoutAViolation) {
  const auto report = playGame(6000, 3);
  ASSERT_FALSE(report.violation) << desktop::describeMonkeyReport(report, {});
  EXPECT_EQ(report.events, 6000u);
  EXPECT_EQ(report.runs, 4u);
  for (const char* screen : {"Loading_Screen", "HelloWorld", "level_screen", "spa_screen_playarea",
                             "Makeup_screen_playarea", "Dressup_playarea"}) {
    EXPECT_GT(report.screens.count(screen) ? report.screens.at(screen) : 0u, 0u) << screen;
  }
  EXPECT_GT(report.longestInputOff, 0.0);
  EXPECT_LE(report.longestInputOff, desktop::kInputOffBound);
}

TEST(MonkeyOnTheGame, TheSameSeedPlaysTheSameGame) {
  const auto a = playGame(1500, 11);
  const auto b = playGame(1500, 11);
  const auto c = playGame(1500, 12);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.screens, b.screens);
  EXPECT_EQ(a.longestInputOff, b.longestInputOff);
  EXPECT_NE(a.frames, c.frames);
}

// ---- Broken games ----------------------------------------------------------------------------

// A game of one screen, named as the game's first screen, whose touch-down does `onTouch`.
class BrokenScreen : public engine::Layer {
 public:
  BrokenScreen(const char* name, std::function<void(BrokenScreen&)> onTouch) : name_(name), onTouch_(std::move(onTouch)) {}
  bool init() override {
    if (!Layer::init()) return false;
    addChild(engine::Sprite::create("title.png"))->setPosition(384, 512);
    engine::TouchListener touch;
    touch.onTouchBegan = [this](const engine::Touch&) {
      onTouch_(*this);
      return true;
    };
    addTouchListener(std::move(touch));
    return true;
  }
  const char* typeName() const override { return name_; }

 private:
  const char* name_;
  std::function<void(BrokenScreen&)> onTouch_;
};

class BrokenGame : public engine::Application {
 public:
  BrokenGame(const char* name, std::function<void(BrokenScreen&)> onTouch) : name_(name), onTouch_(std::move(onTouch)) {}
  bool applicationDidFinishLaunching() override {
    auto& director = engine::Director::instance();
    director.setOpenGLView(engine::GLView::create("broken"));
    director.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    auto scene = engine::Scene::create();
    auto screen = std::make_unique<BrokenScreen>(name_, onTouch_);
    screen->init();
    scene->addChild(std::move(screen));
    director.runWithScene(std::move(scene));
    return true;
  }
  void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
  void applicationWillEnterForeground() override { engine::Director::instance().startAnimation(); }

 private:
  GameApplication game_;  // only hands the flow the screens the monkey checks changes against
  const char* name_;
  std::function<void(BrokenScreen&)> onTouch_;
};

struct Broken {
  const char* label;
  const char* screen;
  std::function<void(BrokenScreen&)> onTouch;
  const char* violation;  // a piece of the violation's description
};

const Broken kBroken[] = {
    {"a screen outside the flow", "Nowhere", [](BrokenScreen&) {}, "scene change from the launch to Nowhere"},
    {"a scene change the flow does not have", "Loading_Screen",
     [](BrokenScreen&) {
       auto scene = engine::Scene::create();
       scene->addChild(std::make_unique<BrokenScreen>("level_screen", [](BrokenScreen&) {}));
       engine::Director::instance().replaceScene(std::move(scene));
     },
     "from Loading_Screen to level_screen (immediate 0.00 s) is not in the game's flow"},
    {"input switched off for good", "Loading_Screen",
     [](BrokenScreen&) { engine::Director::instance().eventDispatcher().setEnabled(false); }, "input off for 3.25 s"},
    {"nodes that pile up", "Loading_Screen",
     [](BrokenScreen& s) {
       for (int i = 0; i < 100; ++i) s.addChild(std::make_unique<engine::Node>());
     },
     "nodes to visit each frame, more than 2000"},
};

class MonkeyOnABrokenGame : public ::testing::TestWithParam<Broken> {};

TEST_P(MonkeyOnABrokenGame, StopsAtTheFirstViolationAndSaysHowToReplayIt) {
  const Broken& c = GetParam();
  testsupport::TempFolder assets;
  testsupport::writePng(assets.path() / "title.png", 300, 200);
  engine::Files::setAssetRoot(assets.path());
  BrokenGame game(c.screen, c.onTouch);
  desktop::MonkeyOptions options;
  options.events = 3000;
  options.seed = 9;
  const auto report = desktop::runMonkey(game, options);
  ASSERT_TRUE(report.violation);
  EXPECT_NE(report.violation->find(c.violation), std::string::npos) << *report.violation;
  EXPECT_LT(report.events, 3000u);
  EXPECT_EQ(report.events, report.violationEvent);
  const std::string line = desktop::describeMonkeyReport(report, options);
  EXPECT_NE(line.find("replay with: quillaby --headless --monkey " + std::to_string(report.violationEvent) + " --seed 9"),
            std::string::npos)
      << line;
  // Replayed with the event count it names, the run stops at the same place.
  options.events = report.violationEvent;
  const auto replay = desktop::runMonkey(game, options);
  EXPECT_EQ(replay.violation, report.violation);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonkeyOnABrokenGame, ::testing::ValuesIn(kBroken), [](const auto& tp) {
  std::string name;
  for (const char ch : std::string(tp.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST(MonkeyOnABrokenGameDeathTest, ACrashNamesTheEventItHappenedIn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testsupport::TempFolder assets;
  testsupport::writePng(assets.path() / "title.png", 300, 200);
  engine::Files::setAssetRoot(assets.path());
  BrokenGame game("Loading_Screen", [](BrokenScreen&) { std::abort(); });
  desktop::MonkeyOptions options;
  options.events = 3000;
  options.seed = 4;
  EXPECT_DEATH(desktop::runMonkey(game, options),
               "monkey: aborted at event [0-9]+ \\(seed 4\\); replay with: quillaby --headless --monkey [0-9]+ --seed 4");
}

}  // namespace
