// Every edge of the screen flow: from a screen, its trigger leads to a new screen, with a sound,
// after a delay, by a transition.
#include <gtest/gtest.h>

#include <functional>

#include "dressup/Dressup_playarea.hpp"
#include "makeup/Makeup_screen_playarea.hpp"
#include "panels/Setting_Playarea.hpp"
#include "screens/HelloWorld.hpp"
#include "screens/Loading_Screen.hpp"
#include "screens/level_screen.hpp"
#include "spa/spa_screen_playarea.hpp"
#include "support/GameTest.hpp"

using engine::KeyCode;
using engine::Vec2;
using testsupport::GameTest;

namespace {

struct Edge {
  const char* name;
  // Opens the screen the edge starts from and fires its trigger; the test's clock then runs on.
  std::function<void(GameTest&, engine::HeadlessDriver&)> trigger;
  const char* sound;       // the effect the trigger plays, or null
  double delay;            // from the trigger to the change
  const char* sceneLine;   // the scene line of the change

  friend void PrintTo(const Edge& edge, std::ostream* os) { *os << edge.name; }
};

class Flow : public GameTest, public ::testing::WithParamInterface<Edge> {};

// Opens a play area, unfolds its panel, waits out the panel's lock, then taps its level item.
template <class T>
void tapPanelLevelItem(GameTest& test, engine::HeadlessDriver& driver) {
  test.template open<T>();
  Setting_Playarea* panel = nullptr;
  for (auto* n : driver.scene()->children().front()->children()) {
    if ((panel = dynamic_cast<Setting_Playarea*>(n)) != nullptr) break;
  }
  ASSERT_NE(panel, nullptr);
  driver.tap(GameTest::centre(panel->gear_item));
  driver.advance(1.5);
  driver.clearEvents();
  driver.tap(GameTest::centre(panel->level_item));
}

}  // namespace

TEST_P(Flow, LeadsToItsScreenWithItsSoundDelayAndTransition) {
  const Edge& edge = GetParam();
  edge.trigger(*this, driver);
  const double triggeredAt = driver.clock();
  if (edge.sound != nullptr) {
    const auto sounds = since(triggeredAt, "audio: effect");
    ASSERT_FALSE(sounds.empty()) << edge.name;
    EXPECT_EQ(sounds.front(), std::string("audio: effect ") + edge.sound + " loop=0") << edge.name;
  }
  driver.advance(edge.delay + 0.2);
  const auto scenes = since(triggeredAt, "scene");
  ASSERT_EQ(scenes.size(), 1u) << edge.name;
  EXPECT_EQ(scenes.front(), edge.sceneLine) << edge.name;
  double changedAt = 0;
  for (const auto& e : driver.events()) {
    if (e.text == edge.sceneLine) changedAt = e.time;
  }
  EXPECT_NEAR(changedAt - triggeredAt, edge.delay, 1.5 / 60.0) << edge.name;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Flow,
    ::testing::Values(
        Edge{"loading screen after 10 s",
             [](GameTest&, engine::HeadlessDriver& d) { d.frame(); },
             nullptr, 10.0 - 1.0 / 60.0, "scene: HelloWorld immediate"},
        Edge{"title play button",
             [](GameTest& game, engine::HeadlessDriver& d) {
               auto* s = game.open<HelloWorld>();
               d.advance(0.6);
               d.touchDown(GameTest::centre(s->play_button));
             },
             "play_btn.mp3", 0.0, "scene: level_screen move-in-left 1.0"},
        Edge{"level selection home button",
             [](GameTest& game, engine::HeadlessDriver& d) {
               auto* s = game.open<level_screen>();
               d.touchDown(GameTest::centre(s->home_button));
             },
             "click.mp3", 0.0, "scene: HelloWorld immediate"},
        Edge{"level selection back key",
             [](GameTest& game, engine::HeadlessDriver& d) {
               game.open<level_screen>();
               d.keyRelease(KeyCode::Back);
             },
             nullptr, 0.0, "scene: HelloWorld immediate"},
        Edge{"spa view",
             [](GameTest& game, engine::HeadlessDriver& d) {
               auto* s = game.open<level_screen>();
               d.advance(1.6);
               d.touchDown(GameTest::centre(s->spa_view));
             },
             "click.mp3", 2.5, "scene: spa_screen_playarea flip-horizontal 1.0"},
        Edge{"makeup view",
             [](GameTest& game, engine::HeadlessDriver& d) {
               auto* s = game.open<level_screen>();
               d.advance(1.6);
               d.touchDown(GameTest::centre(s->makeup_view));
             },
             "click.mp3", 2.5, "scene: Makeup_screen_playarea flip-vertical 1.0"},
        Edge{"dress-up view",
             [](GameTest& game, engine::HeadlessDriver& d) {
               auto* s = game.open<level_screen>();
               d.advance(1.6);
               d.touchDown(GameTest::centre(s->dressup_view));
             },
             "click.mp3", 2.5, "scene: Dressup_playarea bar-wipe-vertical 1.0"},
        Edge{"spa level button",
             [](GameTest& game, engine::HeadlessDriver& d) {
               // The panel's gear lies over the level button: its one-second lock lets the touch
               // through to the screen.
               auto* s = game.open<spa_screen_playarea>();
               d.tap(GameTest::centre(s->level_button));
               d.advance(0.3);
               d.touchDown(GameTest::centre(s->level_button));
             },
             "done.mp3", 0.0, "scene: level_screen page-turn-backward 2.0"},
        Edge{"makeup level button",
             [](GameTest& game, engine::HeadlessDriver& d) {
               // The panel's gear lies over the level button: its one-second lock lets the touch
               // through to the screen.
               auto* s = game.open<Makeup_screen_playarea>();
               d.tap(GameTest::centre(s->level_button));
               d.advance(0.3);
               d.touchDown(GameTest::centre(s->level_button));
             },
             "done.mp3", 0.0, "scene: level_screen page-turn-backward 2.0"},
        Edge{"spa back key",
             [](GameTest& game, engine::HeadlessDriver& d) {
               game.open<spa_screen_playarea>();
               d.keyRelease(KeyCode::Back);
             },
             nullptr, 0.0, "scene: level_screen immediate"},
        Edge{"makeup back key",
             [](GameTest& game, engine::HeadlessDriver& d) {
               game.open<Makeup_screen_playarea>();
               d.keyRelease(KeyCode::Back);
             },
             nullptr, 0.0, "scene: level_screen immediate"},
        Edge{"dress-up back key",
             [](GameTest& game, engine::HeadlessDriver& d) {
               game.open<Dressup_playarea>();
               d.keyRelease(KeyCode::Back);
             },
             nullptr, 0.0, "scene: level_screen immediate"},
        Edge{"spa panel level item", &tapPanelLevelItem<spa_screen_playarea>, "tap_sound.mp3", 0.5,
             "scene: level_screen immediate"},
        Edge{"makeup panel level item", &tapPanelLevelItem<Makeup_screen_playarea>, "tap_sound.mp3", 0.5,
             "scene: level_screen immediate"},
        Edge{"dress-up panel level item", &tapPanelLevelItem<Dressup_playarea>, "tap_sound.mp3", 0.5,
             "scene: level_screen immediate"}),
    [](const ::testing::TestParamInfo<Edge>& edgeInfo) {
      std::string name = edgeInfo.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(GameTest, LaunchStartsTheMusicAndRunsTheLoadingScreenFirst) {
  EXPECT_EQ(driver.lines("audio: music"), (std::vector<std::string>{"audio: music prom_bg.mp3 loop=1",
                                                                     "audio: music-volume 0.4"}));
  EXPECT_TRUE(driver.saw("audio: effects-volume 1"));
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: Loading_Screen immediate"});
  auto& director = engine::Director::instance();
  EXPECT_EQ(director.openGLView()->viewName(), "Quillaby");
  EXPECT_EQ(director.winSize(), (engine::Size{768, 1024}));
  EXPECT_FALSE(director.isDisplayStats());
  EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60.0);
  EXPECT_EQ(engine::GLView::glContextAttrs(), (engine::GLContextAttrs{8, 8, 8, 8, 24, 8}));
}

TEST(Launch, AViewThePlatformMadeAlreadyIsKept) {
  engine::HeadlessDriver driver;
  engine::Files::setAssetRoot(QUILLABY_ASSET_DIR);
  auto& director = engine::Director::instance();
  director.setOpenGLView(engine::GLView::create("platform view"));
  const engine::GLView* before = director.openGLView();
  GameApplication app;
  driver.launch(app);
  EXPECT_EQ(director.openGLView(), before);
  EXPECT_EQ(director.openGLView()->viewName(), "platform view");
}

TEST_F(GameTest, TheLoadingScreenLeavesAfterTenSecondsOfForegroundTimeOnly) {
  driver.advance(4.0);
  driver.enterBackground();
  driver.advance(60.0);
  driver.enterForeground();
  driver.advance(5.9);
  EXPECT_EQ(driver.lines("scene").size(), 1u) << "still loading 9.9 s of foreground time in";
  driver.advance(0.2);
  EXPECT_EQ(driver.lines("scene").back(), "scene: HelloWorld immediate");
}

TEST_F(GameTest, TheBackKeyOnTheLoadingScreenAsksForTheExitDialogAndChangesNothing) {
  driver.advance(3.0);
  driver.keyRelease(KeyCode::Back);
  EXPECT_TRUE(driver.saw("log: You pressed back button"));
  EXPECT_TRUE(driver.saw("host: extiDialog missing"));
  driver.advance(6.9);
  EXPECT_EQ(driver.lines("scene").size(), 1u);
  driver.advance(0.2);
  EXPECT_EQ(driver.lines("scene").back(), "scene: HelloWorld immediate");
}
