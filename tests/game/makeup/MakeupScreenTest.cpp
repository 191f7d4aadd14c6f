// The makeup screen as it is created, its tool strip, the touch rules' order and the ways out.
#include <gtest/gtest.h>

#include "MakeupFixture.hpp"
#include "game/app/GlobalState.hpp"
#include "game/panels/Setting_Playarea.hpp"

using namespace makeup_test;
using engine::KeyCode;

TEST_F(MakeupTest, CreatesItsEightyThreeSpritesInRowOrderUnderTheSettingsPanel) {
  const auto& children = s->children();
  ASSERT_EQ(children.size(), makeup::kRowCount + 1);
  for (std::size_t i = 0; i < makeup::kRowCount; ++i) {
    const layout::NodeRow& row = makeup::kRows[i];
    const engine::Node* n = children[i];
    SCOPED_TRACE(row.member);
    EXPECT_EQ(n->name(), row.member) << "sprite " << i + 1;
    EXPECT_EQ(n->contentDescription(), row.image);
    EXPECT_EQ(n->localZOrder(), 0);
    expectAt(n, row.at.x, row.at.y, "position");
    EXPECT_FLOAT_EQ(n->scaleX(), row.k.x);
    EXPECT_FLOAT_EQ(n->scaleY(), row.k.y);
    EXPECT_EQ(n->isVisible(), row.start == layout::Start::Shown);
  }
  EXPECT_EQ(s->lips_items[4]->name(), "lips_items_4");
  EXPECT_EQ(s->blush_button->name(), "blush_button");
  EXPECT_FLOAT_EQ(s->tool_strip->scaleY(), 1.35f);
  ASSERT_NE(makeup_setting, nullptr);
  EXPECT_EQ(children.back(), makeup_setting) << "the settings panel draws over everything";
  EXPECT_EQ(makeup_setting->localZOrder(), 500);
  EXPECT_EQ(makeup_setting->position(), Vec2(10, -10));
  EXPECT_EQ(s->burst, nullptr);
  for (std::size_t c = 0; c < 6; ++c) EXPECT_EQ(flag(c), 0);
  EXPECT_EQ(s->page_index, 0);
}

TEST_F(MakeupTest, StartsWithThreeButtonsAndTheStripArrowOnTheCanvasAndNoItemInReach) {
  // From the tool strip on: the sprites whose centre stands on the canvas.
  std::vector<std::string> onTheCanvas;
  for (std::size_t i = 12; i < makeup::kRowCount; ++i) {
    const Vec2 p = s->children()[i]->position();
    if (p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024) onTheCanvas.push_back(s->children()[i]->name());
  }
  EXPECT_EQ(onTheCanvas, (std::vector<std::string>{"tool_strip", "strip_next_button", "lens_button", "eye_lash_button",
                                                   "eye_shadow_button", "level_button"}));
  for (std::size_t c = 0; c < 6; ++c) {
    for (int k = 1; k <= makeup::kCategories[c].count; ++k) EXPECT_FALSE(onCanvas(item(c, k))) << c << " " << k;
  }
  for (const engine::Node* n : {s->item_panel, s->next_button, s->back_button, s->eye_brow_button}) {
    EXPECT_FALSE(onCanvas(n)) << n->name();
  }
  EXPECT_LT(s->strip_back_button->position().x, 0) << "its centre 30 points left of the canvas";
}

TEST_F(MakeupTest, TheFaceStartsOnItemOneWithoutEyeShadowOrBlush) {
  for (std::size_t c = 0; c < 6; ++c) {
    const makeup::Category& category = makeup::kCategories[c];
    EXPECT_EQ(layer(c)->contentDescription(), layout::numbered(category.look_pattern, 1));
    EXPECT_EQ(layer(c)->isVisible(), category.reveal == makeup::Reveal::SwapOnly || c == 0 || c == 3)
        << category.layer;
  }
  EXPECT_FALSE(s->eye_shadow_layer->isVisible());
  EXPECT_FALSE(s->blush_layer->isVisible());
}

TEST_F(MakeupTest, OnlyTheSixItemOneLooksAreLoadedAtCreationAndALookEntersTheCacheOnFirstUse) {
  auto& cache = engine::Director::instance().textureCache();
  for (const makeup::Category& c : makeup::kCategories) {
    EXPECT_TRUE(cache.contains(layout::numbered(c.look_pattern, 1))) << c.layer;
    for (int k = 2; k <= c.count; ++k) EXPECT_FALSE(cache.contains(layout::numbered(c.look_pattern, k))) << c.layer << k;
    for (int k = 1; k <= c.count; ++k) EXPECT_TRUE(cache.contains(layout::numbered(c.item_pattern, k)));
  }
  paint(4, 7);
  EXPECT_TRUE(cache.contains("lips_use_7.png"));
  EXPECT_FALSE(cache.contains("lips_use_6.png"));
  EXPECT_EQ(s->lips_layer->texture(), cache.get("lips_use_7.png"));
}

// ---- Tool strip -------------------------------------------------------------------------------

namespace {
void expectFace(const Screen* s, const std::array<makeup::Place, 8>& face, const char* which) {
  for (const makeup::Place& p : face) {
    const engine::Node* n = nullptr;
    for (const engine::Node* child : s->children()) {
      if (child->name() == p.member) n = child;
    }
    ASSERT_NE(n, nullptr) << p.member;
    expectAt(n, p.at.x, p.at.y, std::string(which) + " " + p.member);
  }
}
}  // namespace

TEST_F(MakeupTest, TheStripArrowsFlipBetweenTwoFacesAtOnceAndFaceAAfterAReturnIsNotTheStartFace) {
  driver.tap(centre(s->strip_next_button));
  expectFace(s, makeup::kStripFaceB, "face B");
  EXPECT_TRUE(onCanvas(s->eye_brow_button) && onCanvas(s->lips_button) && onCanvas(s->blush_button));
  EXPECT_FALSE(onCanvas(s->strip_next_button) || onCanvas(s->lens_button) || onCanvas(s->eye_shadow_button));
  driver.tap(centre(s->strip_back_button));
  expectFace(s, makeup::kStripFaceA, "face A");
  expectAt(s->strip_next_button, 735.422363f, 320.334534f, "10 points higher than at the start");
  expectAt(s->eye_lash_button, 370, 230, "20 points left of its start");
  EXPECT_EQ(driver.lines("audio"), (std::vector<std::string>(2, "audio: effect click.mp3 loop=0")));
  EXPECT_TRUE(driver.lines("input").empty()) << "the strip arrows take no lock";
}

TEST_F(MakeupTest, AFlipDuringAButtonsSpinCarriesTheSpinningButtonToItsNewPlace) {
  driver.tap(centre(s->eye_shadow_button));
  driver.advance(0.2);
  // Input is off for the opening's second, so the touch goes to the handler itself.
  engine::Touch touch;
  touch.location = centre(s->strip_next_button);
  s->onTouchBegan(touch);
  expectAt(s->eye_shadow_button, -650, 200, "moved at once, mid-spin");
  EXPECT_GT(s->eye_shadow_button->rotation(), 0);
  driver.advance(0.3);
  EXPECT_FLOAT_EQ(s->eye_shadow_button->rotation(), 360) << "the spin finished there";
}

// ---- The ways out -----------------------------------------------------------------------------

TEST_F(MakeupTest, TheLevelButtonTurnsThePageBackToLevelSelection) {
  // The gear lies over the level button; for a second after a tap on it the panel lets touches
  // through to the screen.
  driver.tap(centre(makeup_setting->gear_item));
  driver.advance(0.2);
  driver.clearEvents();
  driver.tap(centre(s->level_button));
  EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{"audio: effect done.mp3 loop=0"});
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen page-turn-backward 2.0"});
}

TEST_F(MakeupTest, TheBackKeyLeavesAtOnceAndOtherKeysDoNothing) {
  driver.keyRelease(KeyCode::Other);
  driver.frame();
  EXPECT_TRUE(driver.lines().empty());
  driver.keyRelease(KeyCode::Back);
  driver.frame();
  EXPECT_EQ(driver.count("log: You pressed back button"), 1u);
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen immediate"});
}

TEST_F(MakeupTest, ReleasingATouchWritesItsPlace) {
  driver.touchDown({200, 300});
  driver.touchUp({200, 300});
  EXPECT_EQ(driver.lines("log"), std::vector<std::string>{"log: x= 200.000000  y = 300.000000"});
}

TEST_F(MakeupTest, ALockedScreenIgnoresItemsArrowsTheLevelButtonThePanelAndTheBackKey) {
  for (bool afterApplying : {false, true}) {
    SCOPED_TRACE(afterApplying ? "after applying" : "after opening");
    s = open<Screen>();
    driver.tap(centre(s->lens_button));
    if (afterApplying) {
      driver.advance(1.0);
      driver.tap(centre(item(0, 2)));
    }
    driver.advance(0.85);  // the items stand in their slots
    driver.clearEvents();
    const std::vector<const engine::Node*> targets{item(0, 3),          s->next_button,  s->strip_next_button,
                                                   s->eye_lash_button, s->level_button, makeup_setting->gear_item};
    for (const engine::Node* n : targets) driver.tap(centre(n));
    driver.keyRelease(KeyCode::Back);
    driver.frame();
    EXPECT_TRUE(driver.lines().empty());
    EXPECT_FALSE(makeup_setting->panel_open);
    driver.advance(0.2);
    EXPECT_EQ(driver.lines("input"), std::vector<std::string>{"input: on"});
  }
}
