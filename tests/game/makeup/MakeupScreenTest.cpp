// The makeup screen as it is created, its tool strip, the touch rules' order and the ways out.
// Places and scales a player sees are written here as numbers, not read from the layout table
// under test, so that a wrong number in a row fails.
#include <gtest/gtest.h>

#include "MakeupFixture.hpp"
#include "game/app/GlobalState.hpp"
#include "game/panels/Setting_Playarea.hpp"

using namespace makeup_test;
using engine::KeyCode;

namespace {

// One sprite as created: its image, its place on the 768 x 1024 canvas and its own scale (the
// layout factors are 1).
struct Seen {
  std::string name;
  std::string image;
  Vec2 at;
  Vec2 scale{1, 1};
  bool shown = true;
};

// Sprites 1 to 24, in creation order (their drawing order: all are at z 0).
const Seen kHead[] = {
    {"makeup_bg", "makeup_bg.png", {384, 512}},
    {"character", "character.png", {363, 631}},
    {"towel", "towel.png", {361, 636}},
    {"eye_brow_layer", "eye_brow_use_1.png", {314, 661}},
    {"eye_shadow_layer", "eye_shadow_use_1.png", {319, 626}, {1, 1}, false},
    {"left_white", "left_white.png", {205, 605}},
    {"right_white", "right_white.png", {432, 605}},
    {"lens_layer", "lens_use_1.png", {317, 602}},
    {"left_lash", "left_lash.png", {207, 600}},
    {"eye_lash_layer", "eye-lash-use_1.png", {317.109467f, 616.82782f}},
    {"lips_layer", "lips_use_1.png", {325, 425}},
    {"blush_layer", "eye_blush_use_1.png", {321, 473}, {1, 1}, false},
    {"tool_strip", "spa_panal.png", {384, 160.637901f}, {1, 1.35f}},
    {"strip_next_button", "down_panal_next_button.png", {735.422363f, 310.334534f}},
    {"strip_back_button", "down_panal_back_button.png", {-30, 310.334534f}},
    {"lens_button", "lens_panal_tool.png", {150, 200}},
    {"eye_lash_button", "eye_lash_panal_tool.png", {390, 230}},
    {"eye_shadow_button", "eye_shadow_panal_tool.png", {650, 180}},
    {"eye_brow_button", "eye_brow_panal_tool.png", {1500, 150}},
    {"lips_button", "lipsstick_panal_tool.png", {1500, 150}},
    {"blush_button", "blush_panal_tool.png", {1500, 150}},
    {"item_panel", "makeup_side_panal.png", {1500, 520}},
    {"next_button", "makeup_panal_next_button.png", {1500, 150}},
    {"back_button", "makeup_panal_back_button.png", {1500, 905}},
};

// The items, category by category: item k is "<items>_<k>", shows "<image>k.png" and waits at
// (1500, y[k - 1]) at 0.8 times the layout factors.
struct ItemsSeen {
  const char* items;
  const char* image;
  // One entry per item, so its size also sets how many items allSeen() expects: nine for the lens
  // and the lips, ten for the others.
  std::vector<float> y;
};
const ItemsSeen kItemsSeen[] = {
    {"lens_items", "lens_panel_", {770, 605, 580, 480, 380, 280, 780, 680, 580}},
    {"eye_lash_items", "eye_lash_panal_", {770, 605, 580, 480, 380, 280, 780, 680, 580, 480}},
    {"eye_shadow_items", "eye_shadow_panel_", {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
    {"eye_brow_items", "eye_brow_panal_", {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
    {"lips_items", "lips_panel_", {780, 680, 580, 480, 380, 280, 780, 680, 580}},
    {"blush_items", "eye_blush_panel_", {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
};

// All 83 in creation order: the head, the items, the level button last.
std::vector<Seen> allSeen() {
  // The order must match the order of creation, as the test compares by index: 24 head rows, 58
  // items (9 + 10 + 10 + 10 + 9 + 10) and the level button make 83.
  std::vector<Seen> out(std::begin(kHead), std::end(kHead));
  for (const ItemsSeen& c : kItemsSeen) {
    for (std::size_t k = 1; k <= c.y.size(); ++k) {
      const std::string n = std::to_string(k);
      // The brackets make "_" + n a std::string first; c.items + "_" would try to add two char
      // pointers, which does not compile.
      out.push_back({c.items + ("_" + n), c.image + n + ".png", {1500, c.y[k - 1]}, {0.8f, 0.8f}});
    }
  }
  out.push_back({"level_button", "level_screen_button.png", {60, 965}, {0.8f, 0.8f}});
  return out;
}

}  // namespace

TEST_F(MakeupTest, CreatesItsEightyThreeSpritesWhereThePlayerSeesThemUnderTheSettingsPanel) {
  const auto& children = s->children();
  const std::vector<Seen> seen = allSeen();
  ASSERT_EQ(seen.size(), 83u);
  // The extra child is the settings panel. Both size checks are ASSERTs because the loop indexes
  // children and seen side by side and would read past the end of a shorter list.
  ASSERT_EQ(children.size(), seen.size() + 1);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const engine::Node* n = children[i];
    SCOPED_TRACE(seen[i].name);
    EXPECT_EQ(n->name(), seen[i].name) << "sprite " << i + 1;
    EXPECT_EQ(n->contentDescription(), seen[i].image);
    EXPECT_EQ(n->localZOrder(), 0);
    expectAt(n, seen[i].at.x, seen[i].at.y, "position");
    EXPECT_FLOAT_EQ(n->scaleX(), seen[i].scale.x);
    EXPECT_FLOAT_EQ(n->scaleY(), seen[i].scale.y);
    EXPECT_EQ(n->isVisible(), seen[i].shown);
  }
  // Item 4 sits at index 4, not 3, and the fixture's item() depends on that.
  EXPECT_EQ(s->lips_items[4]->name(), "lips_items_4");
  EXPECT_EQ(s->blush_button->name(), "blush_button");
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
  // Index 12 is the tool strip, the thirteenth sprite; the twelve before it are the background,
  // the character, the towel and the parts of the face.
  for (std::size_t i = 12; i < makeup::kRowCount; ++i) {
    const Vec2 p = s->children()[i]->position();
    // Tests the centre and not the box, so strip_back_button at x = -30 is left out even where its
    // image reaches onto the canvas.
    if (p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024) onTheCanvas.push_back(s->children()[i]->name());
  }
  EXPECT_EQ(onTheCanvas, (std::vector<std::string>{"tool_strip", "strip_next_button", "lens_button", "eye_lash_button",
                                                   "eye_shadow_button", "level_button"}));
  for (std::size_t c = 0; c < 6; ++c) {
    // Here the whole box counts, so not even an item's edge may show, which is stricter than the
    // centre test above.
    for (int k = 1; k <= makeup::kCategories[c].count; ++k) EXPECT_FALSE(onCanvas(item(c, k))) << c << " " << k;
  }
  for (const engine::Node* n : {s->item_panel, s->next_button, s->back_button, s->eye_brow_button}) {
    EXPECT_FALSE(onCanvas(n)) << n->name();
  }
  EXPECT_LT(s->strip_back_button->position().x, 0) << "its centre 30 points left of the canvas";
}

TEST_F(MakeupTest, TheFaceStartsOnItemOneWithoutEyeShadowOrBlush) {
  // The face layers of lens, eye lash, eye shadow, eye brow, lipstick, blush.
  const std::pair<const char*, bool> kStart[] = {{"lens_use_1.png", true},       {"eye-lash-use_1.png", true},
                                                 {"eye_shadow_use_1.png", false}, {"eye_brow_use_1.png", true},
                                                 {"lips_use_1.png", true},        {"eye_blush_use_1.png", false}};
  // kStart follows the category order of the fixture's kLayers, which differs from the order in
  // which the layers are created (eye brow first).
  for (std::size_t c = 0; c < 6; ++c) {
    EXPECT_EQ(layer(c)->contentDescription(), kStart[c].first);
    EXPECT_EQ(layer(c)->isVisible(), kStart[c].second) << kStart[c].first;
  }
}

TEST_F(MakeupTest, OnlyTheSixItemOneLooksAreLoadedAtCreationAndALookEntersTheCacheOnFirstUse) {
  auto& cache = engine::Director::instance().textureCache();
  for (const makeup::Category& c : makeup::kCategories) {
    EXPECT_TRUE(cache.contains(layout::numbered(c.look_pattern, 1))) << c.layer;
    // Looks from 2 up must be absent while the column's own pictures are all present, which keeps
    // a look apart from the item image of the same number.
    for (int k = 2; k <= c.count; ++k) EXPECT_FALSE(cache.contains(layout::numbered(c.look_pattern, k))) << c.layer << k;
    for (int k = 1; k <= c.count; ++k) EXPECT_TRUE(cache.contains(layout::numbered(c.item_pattern, k)));
  }
  // Opens the lipstick, flipping the strip to reach its button, turns to page 1 and taps item 7.
  // Item 6 shares that page, so its look staying out of the cache shows that loading goes by item
  // and not by page.
  paint(4, 7);
  EXPECT_TRUE(cache.contains("lips_use_7.png"));
  EXPECT_FALSE(cache.contains("lips_use_6.png"));
  // The layer must show the cached texture itself, not a second copy of the same image.
  EXPECT_EQ(s->lips_layer->texture(), cache.get("lips_use_7.png"));
}

// ---- Tool strip -------------------------------------------------------------------------------

namespace {
// A pointer to member lets the tables be constants that name a sprite before a screen exists;
// expectFace() joins it to the screen under test.
struct FacePlace {
  engine::Sprite* Screen::*member;
  Vec2 at;
};
// The strip's faces as its arrows lay them out: B after the next arrow, A after the back arrow.
const FacePlace kFaceB[] = {
    {&Screen::strip_next_button, {7350.422363f, 310.334534f}}, {&Screen::strip_back_button, {30, 310.334534f}},
    {&Screen::lens_button, {-1500, 200}},                      {&Screen::eye_lash_button, {-370, 230}},
    {&Screen::eye_shadow_button, {-650, 200}},                 {&Screen::eye_brow_button, {150, 200}},
    {&Screen::lips_button, {380, 230}},                        {&Screen::blush_button, {650, 180}},
};
// The face B buttons do not go back to their starting place at (1500, 150) either: the lips button
// goes to x = 3700 and the blush button to x = 6500.
const FacePlace kFaceA[] = {
    {&Screen::strip_next_button, {735.422363f, 320.334534f}}, {&Screen::strip_back_button, {-30, 320.334534f}},
    {&Screen::lens_button, {150, 200}},                       {&Screen::eye_lash_button, {370, 230}},
    {&Screen::eye_shadow_button, {650, 180}},                 {&Screen::eye_brow_button, {1500, 200}},
    {&Screen::lips_button, {3700, 230}},                      {&Screen::blush_button, {6500, 200}},
};

template <std::size_t N>
void expectFace(const Screen* s, const FacePlace (&face)[N], const std::string& which) {
  for (const FacePlace& p : face) {
    const engine::Sprite* n = s->*p.member;
    expectAt(n, p.at.x, p.at.y, which + " " + n->name());
  }
}
}  // namespace

TEST_F(MakeupTest, TheStripArrowsFlipBetweenTwoFacesAtOnceAndFaceAAfterAReturnIsNotTheStartFace) {
  // The test advances no time between the tap and the check, so a flip that slid the buttons into
  // place would fail here.
  driver.tap(centre(s->strip_next_button));
  expectFace(s, kFaceB, "face B");
  EXPECT_TRUE(onCanvas(s->eye_brow_button) && onCanvas(s->lips_button) && onCanvas(s->blush_button));
  EXPECT_FALSE(onCanvas(s->strip_next_button) || onCanvas(s->lens_button) || onCanvas(s->eye_shadow_button));
  driver.tap(centre(s->strip_back_button));
  expectFace(s, kFaceA, "face A: the arrows 10 points higher and the eye lash 20 left of the start");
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
  // Above 0 shows that the spin had begun; the move sets the place and leaves the rotation alone.
  EXPECT_GT(s->eye_shadow_button->rotation(), 0);
  // Brings the total to 0.5 s after the opening tap, enough for the spin to end; the move must not
  // have cancelled it.
  driver.advance(0.3);
  EXPECT_FLOAT_EQ(s->eye_shadow_button->rotation(), 360) << "the spin finished there";
}

// ---- The ways out -----------------------------------------------------------------------------

TEST_F(MakeupTest, TheLevelButtonTurnsThePageBackToLevelSelection) {
  // The gear lies over the level button; for a second after a tap on it the panel lets touches
  // through to the screen.
  driver.tap(centre(makeup_setting->gear_item));
  driver.advance(0.2);
  // Clears what the gear tap wrote, so that the lists below hold the level button's lines alone.
  // The 0.2 s wait stays well inside the second in which touches pass through the panel.
  driver.clearEvents();
  driver.tap(centre(s->level_button));
  EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{"audio: effect done.mp3 loop=0"});
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen page-turn-backward 2.0"});
}

TEST_F(MakeupTest, TheBackKeyLeavesAtOnceAndOtherKeysDoNothing) {
  driver.keyRelease(KeyCode::Other);
  // A frame runs before the check, so that an answer put off until the next frame would still be
  // caught.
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
  // The text is matched exactly, with six decimals and two spaces before "y".
  EXPECT_EQ(driver.lines("log"), std::vector<std::string>{"log: x= 200.000000  y = 300.000000"});
}

TEST_F(MakeupTest, ALockedScreenIgnoresItemsArrowsTheLevelButtonThePanelAndTheBackKey) {
  // Two things lock the screen for a second, opening a category and applying an item; the same
  // taps are tried under each.
  for (bool afterApplying : {false, true}) {
    SCOPED_TRACE(afterApplying ? "after applying" : "after opening");
    s = open<Screen>();
    driver.tap(centre(s->lens_button));
    if (afterApplying) {
      // Waits out the opening's lock, without which the tap on item 2 would be ignored and the
      // second round would only repeat the first.
      driver.advance(1.0);
      driver.tap(centre(item(0, 2)));
    }
    driver.advance(0.85);  // the items stand in their slots
    driver.clearEvents();
    // These stand on the canvas at this moment, so that silence comes from the lock and not from a
    // tap that missed.
    const std::vector<const engine::Node*> targets{item(0, 3),          s->next_button,  s->strip_next_button,
                                                   s->eye_lash_button, s->level_button, makeup_setting->gear_item};
    for (const engine::Node* n : targets) driver.tap(centre(n));
    driver.keyRelease(KeyCode::Back);
    driver.frame();
    // lines() without a name takes every kind of line, so even the "x= y=" log that a release
    // writes must be missing.
    EXPECT_TRUE(driver.lines().empty());
    EXPECT_FALSE(makeup_setting->panel_open);
    // 0.85 + 0.2 = 1.05 s, just past the lock's second. A single "input: on" shows that the
    // ignored taps did not extend or restart it.
    driver.advance(0.2);
    EXPECT_EQ(driver.lines("input"), std::vector<std::string>{"input: on"});
  }
}
