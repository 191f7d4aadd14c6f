// The tool panel and the touch-down: paging with the arrows, the advertisement on the way to
// page 3, picking a tool up, and the settings panel keeping its own touches.
#include <gtest/gtest.h>

#include "SpaTest.hpp"
#include "game/panels/Setting_Playarea.hpp"

using engine::Vec2;
using spatest::SpaTest;

using SpaPanel = SpaTest;

TEST_F(SpaPanel, TheArrowsSlideOnePageAtATimeAndLeaveReachAtTheEnds) {
  driver.tap(centre(s->strip_next_button));
  EXPECT_EQ(s->strip_page, 1);
  EXPECT_EQ(s->strip_back_button->position(), Vec2(30, 380.334534f));
  EXPECT_FALSE(engine::Director::instance().eventDispatcher().isEnabled()) << "no touch during the slide";
  driver.tap(centre(s->strip_next_button));
  EXPECT_EQ(s->strip_page, 1) << "a press during the slide is not delivered";
  // The wait is slightly longer than the slide, during which touches are switched off. A shorter
  // one would lose the next press.
  driver.advance(1.05);
  EXPECT_EQ(s->tool_panel_layer->position(), Vec2(-768, 10));
  pageTo(5);
  // Page 5 is the last, so the next arrow is parked at x = 1500, far to the right of the 768 wide
  // canvas. The layer moves one canvas width per page, hence -5 * 768.
  EXPECT_EQ(s->strip_next_button->position(), Vec2(1500, 360.334534f));
  EXPECT_EQ(s->strip_back_button->position(), Vec2(30, 380.334534f));
  EXPECT_EQ(s->tool_panel_layer->position(), Vec2(-5 * 768, 10));
  for (int page = 4; page >= 0; --page) {
    driver.tap(centre(s->strip_back_button));
    driver.advance(1.05);
    EXPECT_EQ(s->strip_page, page);
    EXPECT_EQ(s->strip_next_button->position(), Vec2(735.422363f, 380.334534f));
  }
  EXPECT_EQ(s->strip_back_button->position(), Vec2(-30, 360.334534f));
  EXPECT_EQ(s->tool_panel_layer->position(), Vec2(0, 10));
  // Five pages forward and five back. The press made during the first slide is missing from the
  // count because it was never delivered.
  EXPECT_EQ(driver.count("audio: effect click.mp3 loop=0"), 10u);
}

// The back arrow's art is wider than the 60 points that would keep it off the canvas on page 0:
// the strip that reaches in must not slide the panel below its first page.
TEST_F(SpaPanel, TheBackArrowsStripOnTheCanvasAtPage0PagesNowhere) {
  const engine::Rect box = s->strip_back_button->boundingBox();
  ASSERT_GT(box.maxX(), 0.0f) << "the art no longer reaches into the canvas";
  // Halfway between the canvas's left edge and the arrow's right edge. If the art reached x = 20,
  // the tap would land at x = 10.
  const Vec2 strip{box.maxX() / 2, box.center().y};
  driver.clearEvents();
  for (int press = 0; press < 2; ++press) {
    driver.tap(strip);
    driver.advance(1.05);
  }
  EXPECT_EQ(s->strip_page, 0);
  EXPECT_EQ(s->tool_panel_layer->position(), Vec2(0, 10));
  EXPECT_EQ(s->strip_back_button->position(), Vec2(-30, 360.334534f));
  EXPECT_FALSE(driver.saw("audio: effect click.mp3 loop=0")) << "as if nothing were there";
  pageTo(1);
  EXPECT_EQ(s->strip_page, 1) << "the next arrow still pages";
}

struct AdCase {
  int step;
  int nextPresses;
  int backPresses;
  unsigned requests;
};

class SpaAdvertisement : public SpaTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(SpaAdvertisement, IsAskedForOnlyWhenTheNextArrowReachesPage3AtTheRightEyeCucumber) {
  const AdCase c = GetParam();
  // The step is set before paging, because the request depends on the step at the moment page 3 is
  // reached.
  s->tool_step = c.step;
  pageTo(c.nextPresses);
  for (int i = 0; i < c.backPresses; ++i) {
    driver.tap(centre(s->strip_back_button));
    driver.advance(1.05);
  }
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), c.requests);
}

// Step 9 with four presses passes page 3 once and asks once, and the press back from page 4 adds
// nothing. Two presses stop at page 2 and never ask, while steps 8 and 10 reach page 3 without
// asking.
INSTANTIATE_TEST_SUITE_P(Pages, SpaAdvertisement,
                         ::testing::Values(AdCase{9, 3, 0, 1}, AdCase{8, 3, 0, 0}, AdCase{10, 3, 0, 0},
                                           AdCase{9, 2, 0, 0}, AdCase{9, 5, 0, 1},
                                           AdCase{9, 4, 1, 1}));  // coming back onto page 3 asks no more

TEST_F(SpaPanel, TheSpongeShowsTenPointsBelowItsIconAndALaterToolOnlyAfterTheFirstMove) {
  // Remembered before the touch, since picking the sponge up sends its icon away to (2000, 2000).
  const Vec2 soap = icon(1)->position();
  driver.touchDown(centre(icon(1)));
  // The icon's position counts from the layer, which stands at (0, 10), but the sponge takes the
  // same numbers on the screen. It therefore appears 10 points lower than the icon did.
  EXPECT_EQ(s->sponge->position(), soap) << "the icon's numbers, used on the screen";
  EXPECT_EQ(s->sponge_marker->position(), soap);
  EXPECT_EQ(centre(icon(1)).y, 2000 + 10) << "the icon itself waits at raw (2000, 2000) in the layer";
  EXPECT_TRUE(driver.saw("audio: effect click.mp3 loop=0"));
  driver.touchUp(soap);

  s->tool_step = 4;
  pageTo(1);
  driver.touchDown(centre(icon(4)));
  EXPECT_GT(tool(4)->boundingBox().minX(), 768.0f) << "right of the canvas";
  driver.touchMove({300, 500});
  EXPECT_EQ(tool(4)->position(), Vec2(300, 500));
  // The marker keeps a fixed distance from the tool: (300 - 45, 500 + 80) gives (255, 580).
  EXPECT_EQ(s->eye_tool_marker->position(), Vec2(255, 580));
}

TEST_F(SpaPanel, TheCucumberIconStaysAndTakesTheHeldSliceBack) {
  pickUp(8);
  // Read after the pick-up and compared again after the release, so it shows that this icon holds
  // its place while the slice is carried about.
  const Vec2 cucumber = icon(8)->position();
  driver.touchMove({400, 300});
  driver.touchUp({400, 300});
  EXPECT_EQ(s->tool_in_hand, 8) << "the slice stays in the hand";
  EXPECT_EQ(icon(8)->position(), cucumber);
  driver.touchDown(centre(icon(8)));
  EXPECT_EQ(s->slice_1->position(), cucumber);
}

TEST_F(SpaPanel, TheLevelButtonLeavesAndTheOtherRulesStillRunForThatTouch) {
  // Puts the level button on top of the next arrow, so that a single touch hits both and the
  // arrow's rule can be seen to run as well.
  s->level_button->setPosition(centre(s->strip_next_button));
  driver.clearEvents();
  driver.touchDown(centre(s->strip_next_button));
  EXPECT_TRUE(driver.saw("audio: effect done.mp3 loop=0"));
  EXPECT_EQ(s->strip_page, 1);
  driver.frame();
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen page-turn-backward 2.0"});
}

TEST_F(SpaPanel, TheSettingsPanelTakesItsOwnTouchesAndPassesThemOnWhileLocked) {
  // A corner of the gear that the level button beneath does not reach, over the sponge's icon.
  const Vec2 gear{112, 908};
  ASSERT_FALSE(s->level_button->boundingBox().containsPoint(gear));
  // The icon lives in the layer's coordinates, so the layer's offset is taken off: with the layer
  // at (0, 10), (112, 908) on the screen becomes (112, 898).
  s->tool_icons[0]->setPosition(gear - s->tool_panel_layer->position());
  driver.tap(gear);
  EXPECT_TRUE(spa_setting->panel_open);
  EXPECT_EQ(s->tool_in_hand, 0) << "no spa rule ran at the touch-down";
  // log_index goes up when the spa handles a release. It stays at 1 while the panel keeps the
  // touch and reaches 2 once the locked panel lets one through.
  EXPECT_EQ(s->log_index, 1) << "nor at the release";
  driver.advance(0.3);
  driver.tap(gear);
  EXPECT_TRUE(spa_setting->panel_open) << "the locked panel let the touch through";
  EXPECT_EQ(s->log_index, 2);
  EXPECT_TRUE(driver.saw("audio: effect click.mp3 loop=0")) << "to the sponge's icon beneath";
}
