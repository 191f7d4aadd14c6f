// The dress-up screen: its start, its categories and panel pages on the real place tables, and
// item application with its pacing, burst and lock.
#include <set>

#include "DressupFixture.hpp"
#include "game/common/AdPacing.hpp"
#include "game/app/GlobalState.hpp"
#include "game/dressup/DressupLayout.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/panels/Setting_Playarea.hpp"

using engine::KeyCode;
using engine::Vec2;

namespace {

// Names of the direct children only. Children sharing a name fall together in the set, so it
// serves to look names up and not to count nodes.
std::set<std::string> namesOf(const engine::Node* parent) {
  std::set<std::string> names;
  for (const engine::Node* child : parent->children()) names.insert(child->name());
  return names;
}

}  // namespace

TEST_F(DressupTest, StartsWithNothingOpenAndThePanelAndEveryItemOffTheCanvas) {
  for (int flag : {s->flower_open, s->hair_open, s->dress_open, s->earring_open, s->necklace_open, s->shoes_open}) {
    EXPECT_EQ(flag, 0);
  }
  EXPECT_EQ(s->page_index, 0);
  EXPECT_EQ(s->burst, nullptr);
  for (const engine::Node* n : {static_cast<engine::Node*>(s->item_panel), static_cast<engine::Node*>(s->next_button),
                                static_cast<engine::Node*>(s->back_button)}) {
    // The canvas is 768 wide, so a box whose left edge is at 768 or beyond is wholly off to the
    // right.
    EXPECT_GE(n->boundingBox().minX(), 768) << n->name();
  }
  int parked = 0;
  for (std::size_t c = 0; c < 6; ++c) {
    // Each comparison adds 1 for an item that is wholly off the canvas. Items are numbered from 1,
    // hence the inclusive bound.
    for (int i = 1; i <= dressup::kItemCategories[c].count; ++i) parked += item(c, i)->boundingBox().minX() >= 768;
  }
  EXPECT_EQ(parked, 58);
  EXPECT_FALSE(s->left_lash->isVisible());
  EXPECT_TRUE(s->right_lash->isVisible());
  EXPECT_EQ(s->popup_layer->localZOrder(), 10000);
  EXPECT_EQ(s->popup_layer->scaleX(), 0.0f);
  // The sum is 1 + 16 + 6 + 3 + 58 + 1 + 1 = 86. A node added directly to the screen changes it,
  // and this number and its message must follow.
  EXPECT_EQ(s->children().size(), 86u) << "panel, 16 figure rows, 6 buttons, panel and arrows, 58 items, popup, camera";
  const auto names = namesOf(s);
  for (const char* name : {"dress_layer", "popup_layer", "flower_items_3", "shoes_items_10", "camera_button"}) {
    EXPECT_TRUE(names.count(name)) << name;
  }
  EXPECT_EQ(s->flower_layer->localZOrder(), 51);
  EXPECT_EQ(s->hair_layer->texture()->name(), "hair_use_5.png");
}

TEST_F(DressupTest, TheCategoryButtonsSlideInFromTheLeftToTheirColumn) {
  // The fixture's screen already has its buttons in place, so a new one is needed to catch them
  // outside. From the next frame on s points to the replaced screen, and the test must use fresh
  // instead.
  engine::Director::instance().replaceScene(Dressup_playarea::createScene());
  driver.frame();
  auto* fresh = driver.screen<Dressup_playarea>();
  // This follows the order of kCategoryButtons, where dress and earring come before hair. The
  // fixture's button() uses the order of the item categories, and the two must not be mixed.
  const engine::Sprite* buttons[] = {fresh->flower_button, fresh->dress_button,    fresh->earring_button,
                                     fresh->hair_button,   fresh->necklace_button, fresh->shoes_button};
  for (std::size_t b = 0; b < 6; ++b) EXPECT_LT(buttons[b]->position().x, 0) << b;
  driver.advance(0.5);
  for (std::size_t b = 0; b < 6; ++b) {
    expectAt(buttons[b], dressup::kCategoryButtons[b].rest, dressup::kCategoryButtons[b].member);
    EXPECT_EQ(buttons[b]->name(), dressup::kCategoryButtons[b].member);
  }
}

TEST_F(DressupTest, ATapOnNothingChangesNothing) {
  // Among these are places that matter once a category is open, such as (700, 500), where the
  // panel then stands. With nothing open they must be dead.
  for (Vec2 p : {Vec2{384, 530}, Vec2{700, 500}, Vec2{715, 730}, Vec2{384, 60}}) {
    driver.tap(p);
  }
  EXPECT_TRUE(driver.lines("audio").empty());
  EXPECT_TRUE(driver.lines("input").empty());
  EXPECT_EQ(FullScreen_ad, 0);
}

TEST_F(DressupTest, OpeningFromAnotherCategorysSecondPageParksAllOfItAndShowsTheFirstPage) {
  openCategory(s->dress_button);
  tap(s->next_button);
  settle();
  openCategory(s->hair_button);
  EXPECT_EQ(s->hair_open, 1);
  EXPECT_EQ(s->dress_open, 0);
  EXPECT_EQ(s->page_index, 0);
  for (int i = 1; i <= 5; ++i) expectAt(item(kHair, i), dressup::kWardrobes[kHair].items[i - 1].shown, "hair shown");
  // Changing category parks both pages of the old one at x = 1500, with heights from kOpeningYs.
  // Paging instead sends each item to the parked place in its own row.
  for (int i = 1; i <= 10; ++i) expectAt(item(kDress, i), {1500, dressup::kOpeningYs[i - 1]}, "dress parked");
  expectAt(s->item_panel, {700, 500}, "panel");
  expectAt(s->next_button, {726.437134f, 171.559189f}, "next shown");
  expectAt(s->back_button, {1500, 820}, "back parked");
  EXPECT_FLOAT_EQ(s->hair_button->rotation(), 360.0f);
}

TEST_F(DressupTest, EachCategoryPagesBothWaysOnItsOwnPlaces) {
  for (std::size_t c = 0; c < 6; ++c) {
    SCOPED_TRACE(dressup::kItemCategories[c].name);
    const auto& row = dressup::kWardrobes[c];
    openCategory(button(c));
    tap(s->next_button);
    settle();
    // The second page runs from item 6 to the category's own count, which need not be 10: the
    // flowers end at 8.
    for (int i = 6; i <= row.count; ++i) expectAt(item(c, i), row.items[i - 1].shown, "page 1 shown");
    for (int i = 1; i <= 5; ++i) expectAt(item(c, i), row.items[i - 1].parked, "page 0 parked");
    tap(s->back_button);
    settle();
    for (int i = 6; i <= row.count; ++i) expectAt(item(c, i), row.items[i - 1].parked, "page 1 parked");
    for (int i = 1; i <= 5; ++i) {
      // An item may have a separate place for coming back. Where back_shown is empty, the place
      // from the first showing holds.
      expectAt(item(c, i), row.items[i - 1].back_shown.value_or(row.items[i - 1].shown), "page 0 back");
    }
    if (c == kHair) expectAt(item(kHair, 1), {715, 750}, "the back rule's own place for hair item 1");
  }
}

TEST_F(DressupTest, TheOpenCategorysButtonDoesNothing) {
  openCategory(s->shoes_button);
  // Opening the category made a sound and took the lock itself. Those lines must go, or they would
  // be taken for the second tap's.
  driver.clearEvents();
  tap(s->shoes_button);
  EXPECT_TRUE(driver.lines("audio").empty());
  EXPECT_TRUE(driver.lines("input").empty());
}

TEST_F(DressupTest, ASecondTapOnTheSlidingNextArrowRaisesThePageIndexToTwo) {
  openCategory(s->dress_button);
  tap(s->next_button);
  tap(s->next_button);  // one frame later it has hardly moved
  EXPECT_EQ(s->page_index, 2);
  settle();
  for (int i = 6; i <= 10; ++i) expectAt(item(kDress, i), dressup::kWardrobes[kDress].items[i - 1].shown, "page 1");
  // Back lowers the index from 2 to 1, and 1 is the page of items 6 to 10, so they are expected to
  // stay where they are.
  tap(s->back_button);
  EXPECT_EQ(s->page_index, 1);
  settle();
  for (int i = 6; i <= 10; ++i) expectAt(item(kDress, i), dressup::kWardrobes[kDress].items[i - 1].shown, "still");
  EXPECT_GE(s->back_button->position().x, 1500) << "the back arrow went away under a page still up";
}

TEST_F(DressupTest, FlowerItemsComeBackFromFarOutInTheSameTime) {
  openCategory(s->flower_button);
  expectAt(s->back_button, {15000, 905}, "back arrow far out");
  tap(s->next_button);
  settle();
  tap(s->back_button);
  settle();
  for (int i = 6; i <= 8; ++i) EXPECT_FLOAT_EQ(item(kFlower, i)->position().x, 7150) << i;
  tap(s->next_button);
  // From 7150 to 715 is 6435 units in 0.8 s, about 134 a frame at a steady pace. The limit of 6500
  // therefore leaves room for the few frames the tap may take, yet rules out a start from near the
  // canvas.
  EXPECT_GT(item(kFlower, 6)->position().x, 6500) << "it sets out from far out";
  driver.advance(0.8);
  expectAt(item(kFlower, 6), {715, 700}, "and arrives in the same 0.8 s");
}

TEST_F(DressupTest, AnItemSlidingInCanBeTappedAndApplies) {
  openCategory(s->dress_button);
  tap(s->next_button);
  // Half of the 0.8 s slide. Paging takes no lock, and the tap goes to wherever the item's centre
  // is at that moment.
  driver.advance(0.4);
  driver.clearEvents();
  tap(item(kDress, 7));
  EXPECT_EQ(s->dress_layer->texture()->name(), "dress_use_7.png");
  EXPECT_EQ(driver.count("audio: effect texture_change.mp3 loop=0"), 1u);
}

TEST_F(DressupTest, ApplyingSwapsTheLayersPictureAndKeepsItsSize) {
  struct Case {
    std::size_t category;
    int item;
    // A pointer to member lets the table name a layer of the screen without fetching it first; it
    // is joined with s inside the loop.
    engine::Sprite* Dressup_playarea::*layer;
    const char* picture;
  };
  // The picture names are spelled as the code loads them, "earing" and "neckles" included.
  for (const Case& k : {Case{kFlower, 8, &Dressup_playarea::flower_layer, "flower_use_8.png"},
                        Case{kEarring, 4, &Dressup_playarea::earring_layer, "earing_use_4.png"},
                        Case{kNecklace, 2, &Dressup_playarea::necklace_layer, "neckles_use_2.png"},
                        Case{kShoes, 9, &Dressup_playarea::shoes_layer, "shoes_use_9.png"}}) {
    SCOPED_TRACE(k.picture);
    engine::Sprite* layer = s->*k.layer;
    // Read before the item is applied, to show that the new picture does not bring its own size
    // with it.
    const engine::Size size = layer->contentSize();
    openCategory(button(k.category));
    // Items above 5 are on the second page. Flower 8 and shoes 9 need the arrow first, earring 4
    // and necklace 2 do not.
    if (k.item > 5) {
      tap(s->next_button);
      settle();
    }
    tap(item(k.category, k.item));
    EXPECT_EQ(layer->texture()->name(), k.picture);
    EXPECT_EQ(layer->contentSize(), size);
    // Applying locks input for a second; without this wait the next category's tap would be lost.
    settle();
  }
}

TEST_F(DressupTest, TheBurstGoesWhereTheLayerWasTruncatedAndDressItem1MovesTheDress) {
  openCategory(s->dress_button);
  tap(item(kDress, 1));
  ASSERT_NE(s->burst, nullptr);
  // The burst takes the dress layer's place as it was when the item was tapped. Item 1 then moves
  // the layer to (400, 451), which shows only in the burst of the next dress item.
  EXPECT_EQ(s->burst->position(), Vec2(401, 443)) << "read before the move";
  EXPECT_EQ(s->burst->localZOrder(), 50);
  EXPECT_EQ(s->dress_layer->position(), Vec2(400, 451));
  settle();
  tap(item(kDress, 3));
  EXPECT_EQ(s->burst->position(), Vec2(400, 451));
  EXPECT_EQ(s->dress_layer->position(), Vec2(400, 451)) << "nothing moves it back";
  settle();
  openCategory(s->hair_button);
  tap(item(kHair, 2));
  EXPECT_EQ(s->burst_x, 346);
  EXPECT_EQ(s->burst_y, 870);
}

TEST_F(DressupTest, AHairItemPulsesAndEndsAtFullSize) {
  openCategory(s->hair_button);
  engine::Sprite* hair = item(kHair, 3);
  EXPECT_FLOAT_EQ(hair->scaleX(), 0.9f);
  tap(hair);
  driver.advance(0.2);
  // The item shrinks from 0.9 to about 0.5 in the first 0.2 s, then grows to 1.0, not back to the
  // 0.9 it had. The tolerance allows for where the frames fall.
  EXPECT_NEAR(hair->scaleX(), 0.5f, 0.05f);
  driver.advance(0.25);
  EXPECT_FLOAT_EQ(hair->scaleX(), 1.0f);
}

TEST_F(DressupTest, TwoItemsUnderOnePointBothApplyInOrderWithABurstEach) {
  openCategory(s->dress_button);
  // Lays item 4 exactly over item 2, so that one touch hits both. The lock taken for the first
  // must not keep the same touch from the second.
  item(kDress, 4)->setPosition(item(kDress, 2)->position());
  driver.clearEvents();
  tap(item(kDress, 2));
  EXPECT_EQ(s->dress_layer->texture()->name(), "dress_use_4.png") << "the later one stays";
  EXPECT_EQ(driver.count("audio: effect texture_change.mp3 loop=0"), 2u);
  EXPECT_EQ(FullScreen_ad, 2);
  std::size_t bursts = 0;
  // The burst field holds a single pointer, so two bursts can only be counted among the screen's
  // children.
  for (const engine::Node* child : s->children()) bursts += dynamic_cast<const engine::ParticleSystem*>(child) != nullptr;
  EXPECT_EQ(bursts, 2u);
}

TEST_F(DressupTest, TheApplicationThatFindsThirtyAsksForTheAdvertisementCountingTheMakeupsToo) {
  // Brings the counter from 0 to 29. The first shoes tap makes it 30 without a request. The second
  // finds 30, asks for the advertisement and leaves the counter at 1.
  for (int i = 0; i < 29; ++i) pace_full_screen_ad();  // the makeup's applications
  openCategory(s->shoes_button);
  tap(item(kShoes, 1));
  EXPECT_EQ(FullScreen_ad, 30);
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), 0u);
  settle();
  tap(item(kShoes, 1));  // the worn one again: it counts and bursts all the same
  EXPECT_EQ(FullScreen_ad, 1);
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), 1u);
  EXPECT_EQ(driver.count("audio: effect texture_change.mp3 loop=0"), 2u);
}

TEST_F(DressupTest, EveryOpeningAndApplicationLocksTouchesAndTheBackKeyForASecond) {
  struct Case {
    const char* what;
    engine::Sprite* target;
  };
  openCategory(s->shoes_button);
  // The order matters: the first case opens the necklaces, and the second taps an item that this
  // opening has brought in.
  const Case cases[] = {{"opening", s->necklace_button}, {"application", item(kNecklace, 2)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    tap(k.target);
    // The middle of the one-second lock. Together with the 0.55 s below it makes 1.05 s, so the
    // lock is on at the first check and over at the second.
    driver.advance(0.5);
    driver.clearEvents();
    tap(s->earring_button);
    driver.keyRelease(KeyCode::Back);
    EXPECT_TRUE(driver.lines("audio").empty());
    EXPECT_TRUE(driver.lines("scene").empty());
    driver.advance(0.55);
    EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
  }
  // The same key that did nothing during the lock now leaves, so it was the lock that held it
  // back.
  driver.keyRelease(KeyCode::Back);
  EXPECT_TRUE(driver.saw("log: You pressed back button"));
  driver.frame();
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen immediate"});
}

TEST_F(DressupTest, LeavingByThePanelDuringALockLeavesLevelSelectionTakingTouches) {
  openCategory(s->earring_button);
  tap(dressup_setting->gear_item);
  driver.advance(1.4);
  tap(dressup_setting->level_item);  // leaves half a second later
  tap(item(kEarring, 2));            // and this locks input for a second meanwhile
  // Makes sure the lock really is on; otherwise the last check would prove nothing.
  EXPECT_FALSE(engine::Director::instance().eventDispatcher().isEnabled());
  // Past the panel's half second but well short of the lock's full one. Input that is on again
  // here was therefore restored by the change of screen and not by the lock running out.
  driver.advance(0.6);
  ASSERT_EQ(driver.lines("scene").back(), "scene: level_screen immediate");
  EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
}
