/*
 * Runs the fold-out settings panels through taps and simulated time, then compares button
 * positions, rotations and the lines the driver recorded for sound, scene changes and host calls.
 * Each opened screen leaves its panel in a global pointer, such as dressup_setting or spa_setting,
 * which the tests read after opening the screen. The sound switch lives outside the panels in
 * is_music_on, so a change made on one screen shows on the next. Since event lines accumulate, a
 * test clears them just before the action whose lines it compares in full.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/dressup/Dressup_playarea.hpp"
#include "game/makeup/Makeup_screen_playarea.hpp"
#include "game/panels/Baby_setting_panel.hpp"
#include "game/panels/Setting_Playarea.hpp"
#include "game/screens/HelloWorld.hpp"
#include "game/spa/spa_screen_playarea.hpp"
#include "support/GameTest.hpp"

using engine::Vec2;
using testsupport::GameTest;

namespace {

// Where each button's menu stands, relative to where the menus are stacked.
std::vector<float> offsetsX(const FoldOutPanel& panel, float stackX) {
  // item_menus is used from index 1, while the returned vector starts at 0, so at07[1] in the
  // tests below is item_menus[2], the first button beside the gear.
  std::vector<float> out;
  for (int i = 1; i <= 5; ++i) out.push_back(panel.item_menus[i]->position().x - stackX);
  return out;
}

// The ASSERT leaves only this helper, not the calling test. It keeps the loop from reading past
// the end of a shorter expected list.
void expectOffsets(const std::vector<float>& actual, const std::vector<float>& expected, const char* when) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-3) << when << ", button " << i + 1;
  }
}

}  // namespace

class PlayAreaPanel : public GameTest {
 protected:
  // The dress-up screen: no level button of its own under the panel's gear.
  Setting_Playarea* openPanel() {
    // The global is read after the screen has opened, because opening the screen is what sets it
    // to the panel under test.
    open<Dressup_playarea>();
    return dressup_setting;
  }
  void tapGear(FoldOutPanel* panel) { driver.tap(centre(panel->gear_item)); }
};

TEST_F(PlayAreaPanel, IsCreatedClosedAboveEverythingInTheTopLeftCorner) {
  Setting_Playarea* panel = openPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->localZOrder(), 500);
  EXPECT_EQ(panel->position(), Vec2(10, -10));
  EXPECT_FALSE(panel->panel_open);
  EXPECT_EQ(panel->item_count, 5);
  EXPECT_EQ(panel->open_direction, 3);
  for (int i = 1; i <= 5; ++i) {
    // All five menus are stacked on one point while folded. Its x, 60, is the stackX that the
    // offset checks subtract, so folded means five zeros.
    EXPECT_EQ(panel->item_menus[i]->position(), Vec2(60, 960));
    EXPECT_EQ(panel->item_menus[i]->localZOrder(), 100);
  }
  EXPECT_FLOAT_EQ(panel->gear_item->scaleX(), 1.2f);
  EXPECT_EQ(panel->gear_item->tag(), 1);
  EXPECT_EQ(panel->level_item->contentDescription(), "level_screen_button.png");
  // The gear is created last: on top, and first in line for touches.
  EXPECT_EQ(panel->children().back(), panel->item_menus[1]);
}

TEST_F(PlayAreaPanel, FansOutToTheRightOverTimeAndFoldsBack) {
  Setting_Playarea* panel = openPanel();
  tapGear(panel);
  EXPECT_TRUE(panel->panel_open);
  EXPECT_TRUE(driver.saw("audio: effect tap_sound.mp3 loop=0"));
  driver.advance(0.7);
  const auto at07 = offsetsX(*panel, 60);
  EXPECT_NEAR(at07[1], 120, 1e-3) << "the level button has arrived after 0.7 s";
  EXPECT_GT(at07[2], 200) << "the sound button overshoots a little on its way to 240";
  driver.advance(0.7);
  // Button i rests (i - 1) * 120 to the right of the stack: the gear stays at 0 and button 5 ends
  // at 4 * 120 = 480. By now 1.4 s have passed, enough for the last one to settle.
  expectOffsets(offsetsX(*panel, 60), {0, 120, 240, 360, 480}, "unfolded");
  EXPECT_NEAR(panel->gear_item->rotation(), 180, 1e-3);
  tapGear(panel);
  driver.advance(1.5);
  EXPECT_FALSE(panel->panel_open);
  expectOffsets(offsetsX(*panel, 60), {0, 0, 0, 0, 0}, "folded");
  EXPECT_NEAR(panel->gear_item->rotation(), 0, 1e-3);
}

TEST_F(PlayAreaPanel, AFoldStartedDuringTheUnfoldEndsExactlyClosed) {
  Setting_Playarea* panel = openPanel();
  tapGear(panel);
  driver.advance(1.05);  // the lock is over; the last three buttons are still moving
  // This fold starts from positions part-way out. Folding back by a full fixed distance from there
  // would overshoot the stack, so the zeros below show that the buttons return to a fixed place.
  tapGear(panel);
  driver.advance(2.0);
  expectOffsets(offsetsX(*panel, 60), {0, 0, 0, 0, 0}, "closed");
  EXPECT_FALSE(panel->panel_open);
}

TEST_F(PlayAreaPanel, ASecondGearTapWithinTheSecondReachesTheScreenInstead) {
  Setting_Playarea* panel = openPanel();
  tapGear(panel);
  driver.advance(0.3);
  // Drops the first tap's sound, so that the check for tap_sound below can only be answered by the
  // second tap.
  driver.clearEvents();
  tapGear(panel);
  EXPECT_TRUE(panel->panel_open) << "the panel did not take it";
  EXPECT_FALSE(driver.saw("audio: effect tap_sound.mp3 loop=0"));
  // Together with the 0.3 s above this makes 1.3 s since the first tap, which is past the
  // one-second lock.
  driver.advance(1.0);
  tapGear(panel);
  EXPECT_FALSE(panel->panel_open) << "after the lock the gear answers again";
}

TEST_F(PlayAreaPanel, TheLevelItemPulsesAndLeavesHalfASecondLater) {
  Setting_Playarea* panel = openPanel();
  tapGear(panel);
  driver.advance(1.5);
  driver.clearEvents();
  // Taken before the tap, because the half second until the scene change counts from the tap and
  // the five frames below are part of it.
  const double t0 = driver.clock();
  driver.tap(centre(panel->level_item));
  driver.frames(5);
  EXPECT_LT(panel->level_item->scaleX(), 1.0f);
  // The two extra frames leave room for the callback at 0.5 s and for the scene change, which is
  // recorded a frame after it.
  driver.runUntil(t0 + 0.5 + 2.0 / 60.0);
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen immediate"});
}

TEST_F(PlayAreaPanel, ShareAndMoreAskTheHost) {
  Setting_Playarea* panel = openPanel();
  tapGear(panel);
  driver.advance(1.5);
  driver.tap(centre(panel->share_item));
  driver.advance(1.1);
  driver.tap(centre(panel->more_item));
  // A host line ending in "missing" still proves that the panel made the call, which is all that
  // is checked here.
  EXPECT_TRUE(driver.saw("host: shareApp missing"));
  EXPECT_TRUE(driver.saw("log: More_games"));
  EXPECT_TRUE(driver.saw("host: moreGames missing"));
}

TEST_F(PlayAreaPanel, TheSoundSwitchSetsVolumesAndImagesAndCarriesIntoTheNextScreen) {
  Setting_Playarea* panel = openPanel();
  tapGear(panel);
  driver.advance(1.5);
  driver.clearEvents();
  driver.tap(centre(panel->sound_item));
  EXPECT_EQ(is_music_on, 0);
  EXPECT_EQ(panel->sound_item->contentDescription(), "sound_off.png");
  // Comparing the whole list also fixes the order: the tap sound starts before the effects volume
  // drops to 0.
  EXPECT_EQ(driver.lines("audio"), (std::vector<std::string>{"audio: effect tap_sound.mp3 loop=0",
                                                              "audio: effects-volume 0", "audio: music-volume 0"}));
  EXPECT_EQ(engine::Director::instance().audio().mixerMusicVolume(), 0);

  // The next play area's panel shows the switch off and silences everything at once.
  driver.clearEvents();
  // The scene is replaced by hand right after clearing, so the list compared below holds just what
  // the new screen and its panel recorded while starting.
  engine::Director::instance().replaceScene(Makeup_screen_playarea::createScene());
  driver.frame();
  EXPECT_EQ(makeup_setting->sound_item->contentDescription(), "sound_off.png");
  EXPECT_EQ(driver.lines("audio"), (std::vector<std::string>{"audio: effects-volume 0", "audio: music-volume 0"}));

  tapGear(makeup_setting);
  driver.advance(1.5);
  driver.clearEvents();
  driver.tap(centre(makeup_setting->sound_item));
  EXPECT_EQ(is_music_on, 1);
  EXPECT_EQ(driver.lines("audio"),
            (std::vector<std::string>{"audio: effect tap_sound.mp3 loop=0", "audio: effects-volume 1",
                                      "audio: music-volume 0.5", "audio: effect tap_sound.mp3 loop=0"}))
      << "the second tap sound plays once the volumes are back";
  // The switch restores the music to 0.5, not to full volume, and the mixer reports that as 64 on
  // its own integer scale.
  EXPECT_EQ(engine::Director::instance().audio().mixerMusicVolume(), 64);
}

TEST_F(PlayAreaPanel, WithSoundOnAPanelRestoresTheVolumesAndResumesTheMusic) {
  driver.clearEvents();
  engine::Director::instance().replaceScene(Dressup_playarea::createScene());
  driver.frame();
  // With the switch on, the new panel sets the music volume first and ends by resuming the music.
  // With it off, as in the test above, the effects volume comes first and nothing is resumed.
  EXPECT_EQ(driver.lines("audio"),
            (std::vector<std::string>{"audio: music-volume 0.5", "audio: effects-volume 1", "audio: resume-music"}));
}

// The spa and the makeup have a level button of their own at (60, 965), 0.8 times its picture,
// under the folded panel whose gear (1.2 times) and other four buttons are stacked at (70, 950).
class LevelButtonUnderTheGear : public GameTest {
 protected:
  // An item's box in the scene's coordinates.
  static engine::Rect boxInScene(const engine::Node* item) {
    // boundingBox is in the parent's coordinates, so both corners go through the parent's
    // conversion, not the item's own. Converting two corners carries offset and scale along, but
    // the result fits only while nothing is rotated.
    const engine::Rect box = item->boundingBox();
    const Vec2 low = item->parent()->convertToWorldSpace(box.origin);
    const Vec2 high = item->parent()->convertToWorldSpace({box.maxX(), box.maxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  // The middle of the strip of the level button that no button of the folded panel covers.
  static Vec2 uncoveredPartOf(const engine::Rect& button, const Setting_Playarea& panel) {
    // Finds the highest top edge among the five stacked buttons. They differ in height and scale,
    // so no single one can stand for the stack.
    float stackTop = 0;
    for (const engine::Node* item :
         {static_cast<const engine::Node*>(panel.gear_item), static_cast<const engine::Node*>(panel.level_item),
          static_cast<const engine::Node*>(panel.sound_item), static_cast<const engine::Node*>(panel.share_item),
          static_cast<const engine::Node*>(panel.more_item)}) {
      stackTop = std::max(stackTop, boxInScene(item).maxY());
    }
    // Halfway between the stack's top and the level button's top. With tops at 1000 and 1010, for
    // instance, the point would be at y = 1005.
    return {button.center().x, (stackTop + button.maxY()) / 2};
  }
};

TEST_F(LevelButtonUnderTheGear, PeeksOutAboveThePanelAndTakesTapsThere) {
  auto* spa = open<spa_screen_playarea>();
  const engine::Rect button = spa->level_button->boundingBox();
  const Vec2 uncovered = uncoveredPartOf(button, *spa_setting);
  // The point is the middle of the strip, so 2 units above it mean a strip at least 4 high. A
  // button hidden behind the stack would give a negative difference and fail here.
  EXPECT_GE(button.maxY() - uncovered.y, 2.0f) << "the level button's top stands clear of the folded panel";
  for (const engine::Node* item : {static_cast<const engine::Node*>(spa_setting->gear_item),
                                   static_cast<const engine::Node*>(spa_setting->level_item),
                                   static_cast<const engine::Node*>(spa_setting->more_item)}) {
    EXPECT_FALSE(boxInScene(item).containsPoint(uncovered));
  }
  ASSERT_TRUE(button.containsPoint(uncovered));
  driver.tap(uncovered);
  // The prefix selects every effect played. A single done.mp3 and no tap_sound.mp3 show that the
  // level button took the tap and the panel did not.
  EXPECT_EQ(driver.lines("audio: effect "), std::vector<std::string>{"audio: effect done.mp3 loop=0"});
  EXPECT_FALSE(spa_setting->panel_open);
  driver.frame();
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen page-turn-backward 2.0"});
}

TEST_F(LevelButtonUnderTheGear, ATapOnTheGearsCentreStillOpensThePanel) {
  open<spa_screen_playarea>();
  driver.tap(centre(spa_setting->gear_item));
  EXPECT_TRUE(spa_setting->panel_open);
  EXPECT_EQ(driver.lines("audio: effect "), std::vector<std::string>{"audio: effect tap_sound.mp3 loop=0"});
  // Gives a scene change time to appear, had the tap also reached the level button beneath the
  // gear.
  driver.advance(0.5);
  EXPECT_TRUE(driver.lines("scene").empty());
}

class TitlePanel : public GameTest {
 protected:
  Baby_setting_panel* openPanel() {
    open<HelloWorld>();
    // Lets the title screen's zoom-in finish before any button is tapped, then the opening sound
    // and advertisement lines are dropped.
    driver.advance(0.6);
    driver.clearEvents();
    return main_setting;
  }
};

TEST_F(TitlePanel, FansOutToTheLeftWithoutTurningTheGear) {
  Baby_setting_panel* panel = openPanel();
  EXPECT_EQ(panel->item_menus[1]->position(), Vec2(700, 200));
  EXPECT_EQ(panel->rate_item->contentDescription(), "rate-us.png");
  driver.tap(centre(panel->gear_item));
  driver.advance(0.7);
  const auto at07 = offsetsX(*panel, 700);
  EXPECT_NEAR(at07[1], -120, 1e-3) << "the rate button has arrived after 0.7 s";
  EXPECT_LT(at07[2], -200) << "the sound button is on its way to -240";
  // Offsets are negative on this side, so an overshoot is a value below the target, the mirror
  // image of the play area's check.
  EXPECT_LT(at07[4], -480) << "the more button overshoots before it settles";
  driver.advance(0.7);
  expectOffsets(offsetsX(*panel, 700), {0, -120, -240, -360, -480}, "unfolded");
  EXPECT_EQ(panel->gear_item->rotation(), 0.0f);
}

TEST_F(TitlePanel, RateSoundShareAndMoreDoWhatTheTitlePanelDoes) {
  Baby_setting_panel* panel = openPanel();
  driver.tap(centre(panel->gear_item));
  driver.advance(1.5);
  driver.clearEvents();
  driver.tap(centre(panel->rate_item));
  EXPECT_TRUE(driver.saw("log: RATE US"));
  EXPECT_TRUE(driver.saw("host: rateUs missing"));
  driver.advance(1.1);
  driver.clearEvents();
  driver.tap(centre(panel->share_item));
  // Counted since the clear just above: one sound for pressing the button and one from the share
  // action itself.
  EXPECT_EQ(driver.count("audio: effect tap_sound.mp3 loop=0"), 2u) << "share plays the tap sound once more";
  EXPECT_TRUE(driver.saw("host: shareApp missing"));
  driver.advance(1.1);
  driver.tap(centre(panel->more_item));
  EXPECT_TRUE(driver.saw("log: More_games"));
  EXPECT_TRUE(driver.saw("host: moreGames missing"));
  driver.advance(1.1);
  // The sound button comes last because it switches the sound off, and the spa check at the end
  // relies on is_music_on still being 0.
  driver.tap(centre(panel->sound_item));
  driver.frames(6);
  EXPECT_LT(panel->sound_item->scaleX(), 1.0f) << "the title panel's sound button pulses";
  EXPECT_EQ(is_music_on, 0);

  // Off on the title screen, off in every later screen.
  open<spa_screen_playarea>();
  EXPECT_EQ(spa_setting->sound_item->contentDescription(), "sound_off.png");
}
