/*
 * Checks the loading, title and level selection screens against their timelines by stepping a
 * simulated clock and reading node positions, scales, textures and recorded event lines. The title
 * and level fixtures wait out the entry animation and clear the events, so most tests start from a
 * screen at rest. Tests about the entry itself open the screen directly. A timed callback requests
 * a scene change and the line for it appears one frame later, which is why several waits add a
 * frame or two of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.hpp"
#include "game/panels/Baby_setting_panel.hpp"
#include "game/screens/HelloWorld.hpp"
#include "game/screens/Loading_Screen.hpp"
#include "game/screens/level_screen.hpp"
#include "support/GameTest.hpp"

using engine::KeyCode;
using engine::Vec2;
using testsupport::GameTest;

namespace {
// The tolerance of 0.01 absorbs the rounding that builds up when a move is added together from
// many frames.
void expectAt(const engine::Node* n, float x, float y, const char* what) {
  EXPECT_NEAR(n->position().x, x, 1e-2) << what;
  EXPECT_NEAR(n->position().y, y, 1e-2) << what;
}
}  // namespace

// ---- Loading screen ---------------------------------------------------------------------------

using LoadingScreen = GameTest;

TEST_F(LoadingScreen, FollowsItsTimeline) {
  // No screen is opened first: the fixture already starts on the loading screen, and its clock has
  // to be near 0 for the times below to hold.
  auto* s = driver.screen<Loading_Screen>();
  ASSERT_NE(s, nullptr);
  driver.advance(2.9);
  EXPECT_EQ(s->loading_sign->scaleX(), 0.0f) << "the sign is invisible for the first 3 s";
  expectAt(s->boy, 642.574829f, 175.552643f, "the boy arrived at 2 s");
  // At 2.9 s the girl has walked 0.9 s of her 2 s, a share of 0.45. That puts her at -200 + 335.41
  // * 0.45, about -49.1.
  expectAt(s->girl, -200 + (135.414459f + 200) * 0.45f, 175.552643f, "the girl walks from 2 s to 4 s");
  driver.advance(3.1);
  EXPECT_FLOAT_EQ(s->loading_sign->scaleX(), 1.0f);
  expectAt(s->girl, 135.414459f, 175.552643f, "the girl arrived at 4 s");
  // The extra quarter second brings the clock to 6.25 s, between picture changes of all three
  // animations, so a small timing error cannot flip a frame.
  driver.advance(0.25);
  // The cycle lasts 5 s, so 6.25 s is 1.25 s into the second round: 1.25 / 0.5 gives index 2, the
  // third picture. The bird's cycle of 1 s leaves 0.25 s, index 1, and the sign's cycle of 2 s
  // also leaves 0.25 s, index 0.
  EXPECT_EQ(s->boy->texture()->name(), "boy3.png") << "ten frames of 0.5 s: frame 3 at 6.25 s";
  EXPECT_EQ(s->bird_a->texture()->name(), "Bird-2.png") << "five frames of 0.2 s a second";
  EXPECT_EQ(s->loading_sign->texture()->name(), "Loading-1.png") << "four frames of 0.5 s";
  // With the anchor at the bottom centre, the tree rocks about its foot and its position is the
  // foot's position, which the drag test relies on.
  EXPECT_EQ(s->tree_1->anchorPoint(), Vec2(0.5f, 0.0f));
}

TEST_F(LoadingScreen, TheBirdsCycleThroughEachOthersStartPoints) {
  auto* s = driver.screen<Loading_Screen>();
  driver.advance(5.1);
  expectAt(s->bird_a, -210, 650, "bird A returns to bird C's start x at height 650");
  EXPECT_TRUE(s->bird_a->isVisible());
}

TEST_F(LoadingScreen, ADragCarriesTheThirdTreeWhichStaysWhereTheFingerLeftIt) {
  auto* s = driver.screen<Loading_Screen>();
  driver.touchDown({100, 100});
  driver.touchMove({300, 400});
  driver.touchMove({320, 420});
  driver.touchUp({320, 420});
  driver.advance(2.0);
  // The tree takes the finger's own position. It is not shifted by the distance dragged, which
  // would be (220, 320) from wherever it stood.
  expectAt(s->tree_3, 320, 420, "the tree's foot is at the finger");
  EXPECT_NE(s->tree_3->numberOfRunningActions(), 0u) << "it keeps rocking";
  EXPECT_TRUE(driver.saw("log: x= 320.000000  y = 420.000000"));
}

// ---- Title screen -----------------------------------------------------------------------------

class TitleScreen : public GameTest {
 protected:
  HelloWorld* openTitle() {
    auto* s = open<HelloWorld>();
    driver.advance(0.6);  // past the zoom-in
    driver.clearEvents();
    return s;
  }
};

TEST_F(TitleScreen, OpensWithItsPanelSoundAdvertisementAndZoom) {
  // openTitle is not used here, because it would run past the zoom and clear the very lines that
  // are checked.
  engine::Director::instance().replaceScene(HelloWorld::createScene());
  driver.frame();
  auto* s = driver.screen<HelloWorld>();
  EXPECT_TRUE(driver.saw("audio: effect prom night title.mp3 loop=0"));
  EXPECT_TRUE(driver.saw("log: CHARTBOOST FULLAD CALLED"));
  EXPECT_TRUE(driver.saw("host: showChartboost_FULLAD missing"));
  ASSERT_NE(main_setting, nullptr);
  EXPECT_EQ(main_setting->parent(), s);
  EXPECT_EQ(main_setting->localZOrder(), 500);
  EXPECT_EQ(main_setting->position(), Vec2(-10, 50));
  EXPECT_FALSE(main_setting->panel_open);
  EXPECT_GT(s->scaleX(), 1.9f) << "starts zoomed in";
  driver.advance(0.5);
  EXPECT_FLOAT_EQ(s->scaleX(), 1.0f);
}

TEST_F(TitleScreen, DuringTheZoomTheBoxesAreWhereTheNodesWillBe) {
  engine::Director::instance().replaceScene(HelloWorld::createScene());
  driver.frame();
  auto* s = driver.screen<HelloWorld>();
  // The screen is still drawn at almost twice its size, yet the touch goes to the button's final
  // position and must hit it.
  driver.touchDown(s->play_button->position());
  EXPECT_TRUE(driver.saw("audio: effect play_btn.mp3 loop=0"));
}

TEST_F(TitleScreen, TheTitleSpinsOnceAndIgnoresTouchesForItsLock) {
  auto* s = openTitle();
  driver.tap(s->title->position());
  EXPECT_EQ(driver.lines("input"), std::vector<std::string>{"input: off"});
  driver.advance(0.5);
  driver.tap(s->title->position());  // ignored: input is off
  // With the 0.5 s above this reaches 1.2 s, the end of the lock. Had the tap in between counted,
  // a second "input: off" would show in the list.
  driver.advance(0.7);
  EXPECT_EQ(driver.lines("input"), (std::vector<std::string>{"input: off", "input: on"}));
  EXPECT_EQ(s->title->numberOfRunningActions(), 1u) << "the spin ended, the rock goes on";
  driver.tap(s->title->position());
  // The endless rock and the new spin run side by side, so two actions mean that the tap was
  // accepted again.
  EXPECT_EQ(s->title->numberOfRunningActions(), 2u) << "a new spin after 1.2 s";
}

TEST_F(TitleScreen, TwoQuickTapsOnTheVideoButtonAskTheHostOnce) {
  auto* s = openTitle();
  driver.tap(s->video_button->position());
  driver.advance(0.3);
  driver.tap(s->video_button->position());
  EXPECT_EQ(driver.count("host: displayVideoAds missing"), 1u);
  EXPECT_EQ(driver.count("log: Video_ad"), 1u);
  EXPECT_EQ(driver.count("audio: effect done.mp3 loop=0"), 1u);
  // The second tap came 0.3 s after the first and was ignored. This one comes about 0.9 s after
  // the first, when the button answers again.
  driver.advance(0.6);
  driver.tap(s->video_button->position());
  EXPECT_EQ(driver.count("host: displayVideoAds missing"), 2u);
}

TEST_F(TitleScreen, TheBackKeyAsksForTheExitDialogButNotWhileInputIsOff) {
  auto* s = openTitle();
  driver.keyRelease(KeyCode::Back);
  driver.keyRelease(KeyCode::Other);
  EXPECT_EQ(driver.count("log: You pressed back button"), 1u);
  EXPECT_EQ(driver.count("host: extiDialog missing"), 1u);
  // Tapping the title is the simplest way to switch input off. The second back key falls into that
  // lock, so the count stays at 1.
  driver.tap(s->title->position());
  driver.keyRelease(KeyCode::Back);
  EXPECT_EQ(driver.count("log: You pressed back button"), 1u);
  EXPECT_TRUE(driver.lines("scene").empty());
}

TEST_F(TitleScreen, ATouchOnNothingDoesNothing) {
  openTitle();
  driver.tap({200, 300});
  EXPECT_TRUE(driver.lines("audio").empty());
  EXPECT_TRUE(driver.lines("input").empty());
}

// ---- Level selection --------------------------------------------------------------------------

class LevelScreen : public GameTest {
 protected:
  level_screen* openLevels() {
    auto* s = open<level_screen>();
    driver.advance(1.6);  // the views have slid in
    driver.clearEvents();
    return s;
  }
};

TEST_F(LevelScreen, EveryVisitAsksForTheFullScreenAdvertisement) {
  open<level_screen>();
  engine::Director::instance().replaceScene(level_screen::createScene());
  driver.frame();
  EXPECT_TRUE(driver.saw("log: Android full screen called"));
  EXPECT_TRUE(driver.saw("host: showFullAd missing"));
}

TEST_F(LevelScreen, ChoosingAViewFollowsItsTimeline) {
  auto* s = openLevels();
  const double t0 = driver.clock();
  driver.touchDown(centre(s->makeup_view));
  driver.touchUp(centre(s->makeup_view));
  EXPECT_EQ(s->selected_area, 2);
  expectAt(s->spa_view, 2000, 2000, "spa parked at once");
  expectAt(s->dressup_view, 2000, 2000, "dress-up parked at once");
  // Stops one frame short of 0.5 s to show that the burst is not early. The single frame that
  // follows must both create it and finish the view's move.
  driver.runUntil(t0 + 0.5 - 1.0 / 60.0);
  EXPECT_EQ(s->burst, nullptr);
  driver.frame();
  expectAt(s->makeup_view, 384, 700, "at the centre after 0.5 s");
  ASSERT_NE(s->burst, nullptr) << "the burst at 0.5 s";
  EXPECT_EQ(s->burst->localZOrder(), 5);
  // The burst sits at the centre of the 768 by 1024 canvas, whereas the chosen view stops higher
  // up, at y = 700.
  EXPECT_EQ(s->burst->position(), Vec2(384, 512));
  driver.runUntil(t0 + 2.5);
  EXPECT_FLOAT_EQ(s->makeup_view->scaleX(), 1.0f) << "two pulses end at 1.0, larger than the 0.8 before";
  EXPECT_TRUE(driver.lines("scene").empty()) << "the change comes in the frame after the callback";
  driver.frame();
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: Makeup_screen_playarea flip-vertical 1.0"});
}

TEST_F(LevelScreen, ASecondTouchOnTheChosenViewDoesNotMoveTheChange) {
  auto* s = openLevels();
  const double t0 = driver.clock();
  driver.tap(centre(s->spa_view));
  driver.advance(1.0);
  // The centre is looked up again for this tap, because after 1 s the view has already moved from
  // its place to the middle.
  driver.tap(centre(s->spa_view));
  // Had the second touch restarted the wait, the change would come about 3.5 s after t0 and the
  // list would still be empty here.
  driver.runUntil(t0 + 2.5 + 2.0 / 60.0);
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: spa_screen_playarea flip-horizontal 1.0"});
}

TEST_F(LevelScreen, HomeOrBackDuringTheWaitLeavesForTheTitleAndTheAreaNeverOpens) {
  for (bool useKey : {false, true}) {
    auto* s = openLevels();
    driver.tap(centre(s->dressup_view));
    driver.advance(1.0);
    if (useKey) {
      driver.keyRelease(KeyCode::Back);
    } else {
      driver.touchDown(centre(s->home_button));
    }
    // Runs to 4 s after the choice, well past the 2.5 s at which the area would have opened, so a
    // change left pending would add a second line.
    driver.advance(3.0);
    EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: HelloWorld immediate"}) << useKey;
  }
}

TEST_F(LevelScreen, TheVideoButtonDuringTheWaitLocksInputButKeepsTheChange) {
  auto* s = openLevels();
  driver.tap(centre(s->spa_view));
  driver.tap(centre(s->video_button));
  EXPECT_TRUE(driver.saw("log: Video_ad"));
  driver.advance(3.0);
  // The delayed change runs on the screen's own time and not on touches, so locking the input does
  // not stop it.
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: spa_screen_playarea flip-horizontal 1.0"});
}

TEST_F(LevelScreen, AViewCanBeChosenWhileItSlidesIn) {
  auto* s = open<level_screen>();
  driver.advance(1.0);
  // Makes sure that the view is still on its way. If the slide had already ended, the tap would
  // prove nothing about choosing during it.
  ASSERT_LT(s->spa_view->position().x, 170.0f);
  driver.tap(centre(s->spa_view));
  EXPECT_EQ(s->selected_area, 1);
}

TEST_F(LevelScreen, AViewChosenDuringItsSlideInEndsAtTheCentreWithTheOthersOffTheCanvas) {
  auto* s = open<level_screen>();
  driver.advance(1.0);
  driver.tap(centre(s->spa_view));
  driver.advance(1.0);  // past the end of the slide-in
  expectAt(s->spa_view, 384, 700, "the newer move decides where the view ends");
  // Only "off the canvas" is asked for, not (2000, 2000) as after a finished slide-in, because
  // what is left of the slide can still shift a parked view.
  const engine::Rect canvas(0, 0, 768, 1024);
  // The makeup view, parked before its slide-in ended, slides the rest of its way from there.
  EXPECT_FALSE(s->makeup_view->boundingBox().intersectsRect(canvas)) << s->makeup_view->position().x;
  EXPECT_FALSE(s->dressup_view->boundingBox().intersectsRect(canvas));
}
