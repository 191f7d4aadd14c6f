// Every edge of the flow: from a screen, its trigger leads to the next screen with the sound,
// after the delay and by the transition a player hears and sees, written here as numbers (not
// read from the table under test, so a wrong number in a row fails).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "game/app/SceneFlow.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "game/makeup/Makeup_screen_playarea.hpp"
#include "game/panels/Setting_Playarea.hpp"
#include "game/screens/HelloWorld.hpp"
#include "game/screens/level_screen.hpp"
#include "game/spa/spa_screen_playarea.hpp"
#include "support/GameTest.hpp"
#include "support/TestFolders.hpp"

using engine::KeyCode;
using scene_flow::Edge;
using testsupport::GameTest;

namespace {

// How to fire one edge of the flow from the screen it leaves, and what it must lead to.
struct Case {
  const char* name;
  Edge edge;
  // Opens the screen the edge starts from and fires its trigger; the test's clock then runs on.
  std::function<void(GameTest&, engine::HeadlessDriver&)> trigger;
  const char* sound;  // the effect at the trigger; null: none
  double delay;       // seconds from the trigger to the change
  const char* scene;  // the runner's line for the change

  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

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

// Opens a play area and touches its own level button during the lock a gear tap starts, when the
// panel lets touches through to the screen.
template <class T>
void touchLevelButtonDuringThePanelLock(GameTest& test, engine::HeadlessDriver& driver) {
  auto* s = test.template open<T>();
  driver.tap(GameTest::centre(s->level_button));
  driver.advance(0.3);
  driver.touchDown(GameTest::centre(s->level_button));
}

template <class T>
void pressBackOn(GameTest& test, engine::HeadlessDriver& driver) {
  test.template open<T>();
  driver.keyRelease(KeyCode::Back);
}

// Opens level selection, lets the views slide in, then touches one.
template <engine::Sprite* level_screen::*view>
void touchView(GameTest& test, engine::HeadlessDriver& driver) {
  auto* s = test.template open<level_screen>();
  driver.advance(1.6);
  driver.touchDown(GameTest::centre(s->*view));
}

const Case kCases[] = {
    // The launch happened as the test began.
    {"launch", Edge::Launch, [](GameTest&, engine::HeadlessDriver&) {}, nullptr, 0.0, "scene: Loading_Screen immediate"},
    {"loading screen's timer", Edge::LoadingTimeUp, [](GameTest&, engine::HeadlessDriver& d) { d.clearEvents(); }, nullptr, 10.0, "scene: HelloWorld immediate"},
    {"title play button", Edge::TitlePlayButton,
     [](GameTest& game, engine::HeadlessDriver& d) {
       auto* s = game.open<HelloWorld>();
       d.advance(0.6);
       d.touchDown(GameTest::centre(s->play_button));
     },
     "play_btn.mp3", 0.0, "scene: level_screen move-in-left 1.0"},
    {"level selection home button", Edge::LevelHomeButton,
     [](GameTest& game, engine::HeadlessDriver& d) {
       auto* s = game.open<level_screen>();
       d.touchDown(GameTest::centre(s->home_button));
     },
     "click.mp3", 0.0, "scene: HelloWorld immediate"},
    {"level selection back key", Edge::LevelBackKey, &pressBackOn<level_screen>, nullptr, 0.0, "scene: HelloWorld immediate"},
    {"spa view", Edge::SpaView, &touchView<&level_screen::spa_view>, "click.mp3", 2.5, "scene: spa_screen_playarea flip-horizontal 1.0"},
    {"makeup view", Edge::MakeupView, &touchView<&level_screen::makeup_view>, "click.mp3", 2.5, "scene: Makeup_screen_playarea flip-vertical 1.0"},
    {"dress-up view", Edge::DressupView, &touchView<&level_screen::dressup_view>, "click.mp3", 2.5, "scene: Dressup_playarea bar-wipe-vertical 1.0"},
    {"spa level button", Edge::PlayAreaLevelButton, &touchLevelButtonDuringThePanelLock<spa_screen_playarea>, "done.mp3", 0.0, "scene: level_screen page-turn-backward 2.0"},
    {"makeup level button", Edge::PlayAreaLevelButton, &touchLevelButtonDuringThePanelLock<Makeup_screen_playarea>, "done.mp3", 0.0, "scene: level_screen page-turn-backward 2.0"},
    {"spa back key", Edge::PlayAreaBackKey, &pressBackOn<spa_screen_playarea>, nullptr, 0.0, "scene: level_screen immediate"},
    {"makeup back key", Edge::PlayAreaBackKey, &pressBackOn<Makeup_screen_playarea>, nullptr, 0.0, "scene: level_screen immediate"},
    {"dress-up back key", Edge::PlayAreaBackKey, &pressBackOn<Dressup_playarea>, nullptr, 0.0, "scene: level_screen immediate"},
    {"spa panel level item", Edge::PanelLevelItem, &tapPanelLevelItem<spa_screen_playarea>, "tap_sound.mp3", 0.5, "scene: level_screen immediate"},
    {"makeup panel level item", Edge::PanelLevelItem, &tapPanelLevelItem<Makeup_screen_playarea>, "tap_sound.mp3", 0.5, "scene: level_screen immediate"},
    {"dress-up panel level item", Edge::PanelLevelItem, &tapPanelLevelItem<Dressup_playarea>, "tap_sound.mp3", 0.5, "scene: level_screen immediate"},
    {"dress-up popup level item", Edge::PopupLevelItem,
     [](GameTest& game, engine::HeadlessDriver&) {
       game.open<Dressup_playarea>();
       PlayArea::leave_from_completion_popup();
     },
     "click.mp3", 0.0, "scene: level_screen immediate"},
};

class Flow : public GameTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(Flow, LeadsToTheNextScreenWithItsSoundDelayAndTransition) {
  const Case& c = GetParam();
  c.trigger(*this, driver);
  const double firedAt = driver.clock();
  const auto sounds = since(firedAt, "audio: effect ");
  if (c.sound != nullptr) {
    ASSERT_FALSE(sounds.empty()) << c.name;
    EXPECT_EQ(sounds.front(), std::string("audio: effect ") + c.sound + " loop=0") << c.name;
  }
  driver.advance(c.delay + 0.2);
  const auto scenes = since(firedAt, "scene");
  ASSERT_EQ(scenes.size(), 1u) << c.name;
  EXPECT_EQ(scenes.front(), c.scene) << c.name;
  double changedAt = 0;
  for (const auto& e : driver.events()) {
    if (e.text == scenes.front()) changedAt = e.time;
  }
  EXPECT_NEAR(changedAt - firedAt, c.delay, 1.5 / 60.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Edges, Flow, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& caseInfo) {
  std::string name = caseInfo.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

// A row added to the table without a way to fire it here would go untested.
TEST(FlowTable, EveryEdgeHasACase) {
  for (const scene_flow::FlowEdge& edge : scene_flow::edges()) {
    const bool covered =
        std::any_of(std::begin(kCases), std::end(kCases), [&](const Case& c) { return c.edge == edge.edge; });
    EXPECT_TRUE(covered) << edge.from << ": " << edge.trigger;
  }
}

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
  engine::Files::setAssetRoot(testsupport::assetFolder());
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
