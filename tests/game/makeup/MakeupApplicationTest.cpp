// Painting the face: every item's look, the advertisement pacing, the cheer, and looks that
// cannot be loaded.
#include <gtest/gtest.h>

#include "MakeupFixture.hpp"
#include "game/common/AdPacing.hpp"
#include "game/app/GlobalState.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/panels/Setting_Playarea.hpp"
#include "support/ChangedArt.hpp"

using namespace makeup_test;

namespace {

bool isCheer(const std::string& line) {
  return line == "audio: effect pretty.mp3 loop=0" || line == "audio: effect ohwow.mp3 loop=0" ||
         line == "audio: effect Perfect.mp3 loop=0";
}

}  // namespace

TEST_F(MakeupTest, EveryItemOfEveryCategoryPaintsItsLookWithSoundAdvertisementCountAndBurst) {
  int applied = 0;
  for (std::size_t c = 0; c < 6; ++c) {
    const makeup::Category& category = makeup::kCategories[c];
    for (int k = 1; k <= category.count; ++k) {
      SCOPED_TRACE(layout::numbered(category.look_pattern, k));
      const double t0 = driver.clock();
      paint(c, k);
      ++applied;
      EXPECT_EQ(layer(c)->contentDescription(), layout::numbered(category.look_pattern, k));
      EXPECT_TRUE(layer(c)->isVisible());
      std::vector<std::string> sounds = since(t0, "audio");
      std::erase(sounds, "audio: effect click.mp3 loop=0");  // opening and paging
      ASSERT_EQ(sounds.size(), 2u);
      EXPECT_EQ(sounds[0], "audio: effect texture_change.mp3 loop=0");
      EXPECT_TRUE(isCheer(sounds[1])) << sounds[1];
      EXPECT_EQ(FullScreen_ad, (applied - 1) % 30 + 1);
      ASSERT_NE(s->burst, nullptr);
      // A new one, of this application (an earlier one that finished may have left its address).
      EXPECT_LT(s->burst->elapsed(), driver.clock() - t0);
      EXPECT_EQ(s->burst->position(), Vec2(358, 560)) << "the same place for every category";
      EXPECT_EQ(s->burst->localZOrder(), 5);
    }
  }
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), 1u) << "with the 31st application";
  EXPECT_EQ(s->children().back(), makeup_setting) << "the panel still draws over the bursts";
}

TEST_F(MakeupTest, EyeShadowAndBlushAppearOnTheirFirstApplication) {
  for (std::size_t c : {2u, 5u}) {
    openCategory(c);
    EXPECT_FALSE(layer(c)->isVisible());
    applyItem(c, 3);
    EXPECT_TRUE(layer(c)->isVisible());
    EXPECT_EQ(layer(c)->contentDescription(), layout::numbered(makeup::kCategories[c].look_pattern, 3));
  }
}

TEST_F(MakeupTest, ALookKeepsItsLayersPlaceScaleDrawingOrderAndSize) {
  const Vec2 place = s->lips_layer->position();
  const engine::Size size = s->lips_layer->contentSize();
  paint(4, 8);
  EXPECT_EQ(s->lips_layer->position(), place);
  EXPECT_EQ(s->lips_layer->contentSize(), size);
  EXPECT_FLOAT_EQ(s->lips_layer->scaleX(), 1.0f);
  EXPECT_EQ(s->children()[10], s->lips_layer);
}

TEST_F(MakeupTest, ApplyingTheItemALayerShowsStillSoundsCountsAndBursts) {
  paint(1, 1);
  const double t0 = driver.clock();
  applyItem(1, 1);
  EXPECT_EQ(FullScreen_ad, 2);
  EXPECT_EQ(since(t0, "audio").front(), "audio: effect texture_change.mp3 loop=0");
  EXPECT_EQ(since(t0, "input"), (std::vector<std::string>{"input: off", "input: on"}));
}

TEST_F(MakeupTest, TheAdvertisementComesWithTheApplicationThatFindsTheCounterAtThirty) {
  struct Case {
    int before;
    int after;
    std::size_t ads;
  };
  openCategory(4);
  for (const Case& c : {Case{0, 1, 0}, Case{29, 30, 0}, Case{30, 1, 1}}) {
    FullScreen_ad = c.before;
    driver.clearEvents();
    applyItem(4, 2);
    EXPECT_EQ(FullScreen_ad, c.after) << c.before;
    EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), c.ads) << c.before;
    if (c.ads == 1) {
      EXPECT_EQ(driver.lines("audio").front(), "audio: effect texture_change.mp3 loop=0") << "the ad comes first";
    }
  }
}

TEST_F(MakeupTest, TheMakeupAndTheDressUpCountOnOneCounter) {
  openCategory(0);
  for (int i = 0; i < 20; ++i) applyItem(0, 1 + i % 5);
  // The dress-up's applications count through the same function.
  for (int i = 0; i < 10; ++i) pace_full_screen_ad();
  EXPECT_EQ(FullScreen_ad, 30);
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), 0u);
  s = open<Screen>();  // a new visit: the counter outlives the screen
  openCategory(0);
  applyItem(0, 4);
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), 1u);
  EXPECT_EQ(FullScreen_ad, 1);
}

TEST_F(MakeupTest, OneTouchOnTwoItemsAppliesBothInRuleOrder) {
  openCategory(4);
  // Two items under one point, as when slides cross.
  s->lips_items[2]->setPosition(s->lips_items[4]->position());
  driver.clearEvents();
  driver.tap(centre(s->lips_items[4]));
  EXPECT_EQ(driver.count("audio: effect texture_change.mp3 loop=0"), 2u);
  EXPECT_EQ(FullScreen_ad, 2);
  EXPECT_EQ(s->lips_layer->contentDescription(), "lips_use_4.png") << "the later one decides";
  std::size_t bursts = 0;
  for (const engine::Node* n : s->children()) bursts += n->name() == "burst";
  EXPECT_EQ(bursts, 2u);
  EXPECT_EQ(s->children()[s->children().size() - 2], s->burst) << "burst names the second";
  EXPECT_EQ(driver.lines("input"), std::vector<std::string>{"input: off"});
}

TEST_F(MakeupTest, ItemsSlidingOutAfterAPageFlipCanStillBeTapped) {
  openCategory(2);
  driver.tap(centre(s->next_button));
  driver.frames(2);
  ASSERT_LT(centre(item(2, 3)).x, 768) << "on its way out, still on the canvas";
  driver.tap(centre(item(2, 3)));
  EXPECT_EQ(s->eye_shadow_layer->contentDescription(), "eye_shadow_use_3.png");
  EXPECT_TRUE(s->eye_shadow_layer->isVisible());
}

TEST_F(MakeupTest, ASecondItemWithinTheSecondAfterAnApplicationIsIgnoredAndTheLevelButtonWorksAfterIt) {
  openCategory(0);
  driver.tap(centre(item(0, 1)));
  driver.advance(0.5);
  driver.tap(centre(item(0, 2)));
  EXPECT_EQ(s->lens_layer->contentDescription(), "lens_use_1.png");
  EXPECT_EQ(FullScreen_ad, 1);
  driver.advance(0.5);
  // Once input is back: the gear takes the first tap and lets the second through to the button.
  driver.tap(centre(makeup_setting->gear_item));
  driver.clearEvents();
  driver.tap(centre(s->level_button));
  EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{"audio: effect done.mp3 loop=0"});
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen page-turn-backward 2.0"});
}

// ---- Looks that cannot be loaded --------------------------------------------------------------

// The real art, but "lips_use_4.png" is not a picture and "eye_shadow_use_3.png" is missing.
class MakeupWithBrokenLooks : private testsupport::ChangedArt, public MakeupTest {
 protected:
  MakeupWithBrokenLooks()
      : ChangedArt(Changes{{"lips_use_4.png", "not a picture"}, {"eye_shadow_use_3.png", std::nullopt}}),
        MakeupTest({.assets = ChangedArt::path()}) {}

  // The log lines of an application, less the cheer's and the touch's own.
  std::vector<std::string> problems(double from) const {
    std::vector<std::string> out;
    for (const std::string& line : since(from, "log")) {
      if (line.rfind("log: case", 0) != 0 && line.rfind("log: x= ", 0) != 0) out.push_back(line);
    }
    return out;
  }
};

TEST_F(MakeupWithBrokenLooks, ALookThatCannotBeLoadedLeavesTheLayerAsItWasWithOneLogLineAndTheRestRuns) {
  struct Case {
    std::size_t category;
    int item;
    const char* shown;
    bool visible;
    const char* logged;
  };
  for (const Case& c : {Case{4, 4, "lips_use_1.png", true, "lips_use_4.png"},
                        Case{2, 3, "eye_shadow_use_1.png", false, "eye_shadow_use_3.png"}}) {
    SCOPED_TRACE(c.logged);
    openCategory(c.category);
    const int count = FullScreen_ad;
    const engine::ParticleSystem* before = s->burst;
    double t0 = driver.clock();
    applyItem(c.category, c.item);
    EXPECT_EQ(layer(c.category)->contentDescription(), c.shown);
    EXPECT_EQ(layer(c.category)->isVisible(), c.visible);
    const auto logged = problems(t0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.logged), std::string::npos) << logged[0];
    EXPECT_EQ(FullScreen_ad, count + 1);
    EXPECT_EQ(since(t0, "audio: effect texture_change.mp3").size(), 1u);
    EXPECT_EQ(since(t0, "input"), (std::vector<std::string>{"input: off", "input: on"}));
    EXPECT_NE(s->burst, before);
    // Again: the same picture, and the problem is not logged twice.
    t0 = driver.clock();
    applyItem(c.category, c.item);
    EXPECT_EQ(layer(c.category)->contentDescription(), c.shown);
    EXPECT_TRUE(problems(t0).empty());
    // A look that loads still paints.
    applyItem(c.category, 5);
    EXPECT_EQ(layer(c.category)->contentDescription(), layout::numbered(makeup::kCategories[c.category].look_pattern, 5));
  }
}

namespace {

// The looks a category can apply are decoded while its items are on show, so that the tap's
// swap finds them ready; those of closed categories are not asked for.
TEST_F(MakeupTest, OpeningACategoryAsksAheadForItsLooksOnly) {
  auto& cache = engine::Director::instance().textureCache();
  cache.clear();
  openCategory(4);
  for (int k = 1; k <= makeup::kCategories[4].count; ++k) {
    const std::string look = layout::numbered(makeup::kCategories[4].look_pattern, k);
    EXPECT_TRUE(cache.isPrefetched(look) || cache.contains(look)) << look;
  }
  const std::string closed = layout::numbered(makeup::kCategories[0].look_pattern, 1);
  EXPECT_FALSE(cache.isPrefetched(closed) || cache.contains(closed)) << closed;
}

}  // namespace
