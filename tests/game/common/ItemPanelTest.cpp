// The shared item panel on a small screen of plain sprites: two categories shaped like the two
// play areas' (a makeup-like one on slots with a far parking x for page 1, and a dress-up-like
// one with a back-rule exception and its own arrow targets), at layout factors other than 1.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/common/ItemPanel.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/EngineTest.hpp"

using engine::Vec2;
using item_panel::CategoryRow;
using item_panel::ItemPanel;
using item_panel::ItemPlaces;
using item_panel::PanelTable;
using layout::Point;

namespace {

constexpr PanelTable kTable{
    .panel_on_open = {700, 680},
    .next_on_open = {725, 375},
    .back_on_open = {1500, 970},
    .next_on_next = {1500, 170},
    .back_on_next = {716, 1000},
    .back_on_back = {1500, 960},
    .next_on_back = {726, 375},
};

// Slots 115 apart from y 925; page 1 leaves to x 7150 straight right.
constexpr CategoryRow kSlots{
    .count = 9,
    .spins = false,
    .items = {{
        {{715, 925}, {1500, 810}, 810},
        {{715, 810}, {1500, 710}, 710},
        {{715, 695}, {1500, 610}, 610},
        {{715, 580}, {1500, 510}, 510},
        {{715, 465}, {1500, 410}, 510},
        {{715, 925}, {7150, 925}, 810},
        {{715, 810}, {7150, 810}, 710},
        {{715, 695}, {7150, 695}, 610},
        {{715, 580}, {7150, 580}, 510},
    }},
};

constexpr CategoryRow kColumn{
    .count = 10,
    .spins = true,
    .items = {{
        {{715, 755}, {1500, 770}, 810, Point{715, 750}},
        {{715, 650}, {1500, 605}, 710},
        {{715, 530}, {1500, 455}, 610},
        {{715, 400}, {1500, 295}, 510},
        {{715, 280}, {1500, 380}, 410},
        {{715, 740}, {1500, 705}, 310},
        {{715, 650}, {1500, 590}, 810},
        {{715, 540}, {1500, 483}, 710},
        {{715, 400}, {1500, 381}, 610},
        {{715, 280}, {1500, 240}, 510},
    }},
    .next_on_open = Point{726, 170},
    .back_on_open = Point{15000, 905},
};

constexpr std::array<CategoryRow, 2> kRows{kSlots, kColumn};

constexpr float kScaleX = 0.5f;
constexpr float kScaleY = 2.0f;

class ItemPanelTest : public testsupport::EngineTest {
 protected:
  ItemPanelTest() {
    image("box.png", 40, 40);
    panel.setup(kTable, kRows, kScaleX, kScaleY, &page_index);
    item_panel = sprite("item_panel", {1500, 520});
    next = sprite("next", {1500, 150});
    back = sprite("back", {1500, 905});
    panel.bind_arrows(item_panel, next, back);
    for (std::size_t c = 0; c < kRows.size(); ++c) {
      // Buttons in a column on the left; items start in the parking column at y 500.
      buttons[c] = sprite("button", {70, 300.0f + 200.0f * float(c)});
      for (int i = 1; i <= kRows[c].count; ++i) items[c][std::size_t(i)] = sprite("item", {1500, 500});
      panel.bind_category(c, buttons[c], &flags[c], items[c].data());
    }
  }

  engine::Node* sprite(const char* name, Point at) {
    auto s = engine::Sprite::create("box.png");
    s->setName(name);
    s->setPosition(kScaleX * at.x, kScaleY * at.y);
    return layer->addChild(std::move(s));
  }
  // Where a node stands, in design points.
  static Point design(const engine::Node* n) { return {n->position().x / kScaleX, n->position().y / kScaleY}; }
  void settle() { driver.advance(1.0); }
  void expectAt(const engine::Node* n, Point p, const std::string& what) {
    EXPECT_NEAR(design(n).x, p.x, 0.05) << what;
    EXPECT_NEAR(design(n).y, p.y, 0.05) << what;
  }
  // Every item of category c against the place `where` gives it.
  template <class Where>
  void expectItems(std::size_t c, int first, int last, Where where, const std::string& what) {
    for (int i = first; i <= last; ++i) {
      expectAt(items[c][std::size_t(i)], where(kRows[c].items[std::size_t(i - 1)]),
               what + ", category " + std::to_string(c) + " item " + std::to_string(i));
    }
  }
  Vec2 tapPoint(const engine::Node* n) const { return n->position(); }

  ItemPanel panel;
  int page_index = 0;
  std::array<int, 2> flags{};
  std::array<engine::Node*, 2> buttons{};
  std::array<std::array<engine::Node*, 11>, 2> items{};
  engine::Node* item_panel = nullptr;
  engine::Node* next = nullptr;
  engine::Node* back = nullptr;
  int locks = 0;
  std::function<void()> lock = [this] { ++locks; };
};

const auto shown = [](const ItemPlaces& p) { return p.shown; };
const auto parked = [](const ItemPlaces& p) { return p.parked; };
const auto openParking = [](const ItemPlaces& p) { return Point{1500, p.open_parking_y}; };
const auto start = [](const ItemPlaces&) { return Point{1500, 500}; };

}  // namespace

TEST_F(ItemPanelTest, OpeningShowsTheFirstPageAndParksEveryOtherItemAtTheOpenRulesYs) {
  struct Case {
    std::size_t open;
    Point next, back;
    std::size_t spins;
  };
  for (const Case& k : {Case{0, {725, 375}, {1500, 970}, 0}, Case{1, {726, 170}, {15000, 905}, 1}}) {
    SCOPED_TRACE(k.open);
    flags = {};
    page_index = 7;
    locks = 0;
    driver.clearEvents();
    panel.open_rules(tapPoint(buttons[k.open]), lock);
    EXPECT_EQ(flags[k.open], 1);
    EXPECT_EQ(flags[1 - k.open], 0);
    EXPECT_EQ(page_index, 0);
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{"audio: effect click.mp3 loop=0"});
    EXPECT_EQ(buttons[k.open]->numberOfRunningActions(), k.spins) << "only some categories spin";
    settle();
    EXPECT_FLOAT_EQ(buttons[k.open]->rotation(), 360.0f * float(k.spins));
    expectAt(item_panel, {700, 680}, "panel");
    expectAt(next, k.next, "next arrow");
    expectAt(back, k.back, "back arrow");
    const std::size_t other = 1 - k.open;
    expectItems(k.open, 1, 5, shown, "page 0 shown");
    expectItems(other, 1, kRows[other].count, openParking, "the other category parked");
    // The items of both categories have come back to the parking column by now, or never left it.
    expectItems(k.open, 6, kRows[k.open].count, k.open == 0 ? start : openParking, "own page 1 untouched");
  }
}

TEST_F(ItemPanelTest, TheOpenCategorysButtonDoesNothing) {
  panel.open(1, lock);
  settle();
  driver.clearEvents();
  locks = 0;
  panel.open_rules(tapPoint(buttons[1]), lock);
  EXPECT_TRUE(driver.lines("audio").empty());
  EXPECT_EQ(locks, 0);
  EXPECT_EQ(buttons[1]->numberOfRunningActions(), 0u);
}

TEST_F(ItemPanelTest, PagingBothWaysUsesEachRulesOwnPlaces) {
  for (std::size_t c : {std::size_t(0), std::size_t(1)}) {
    SCOPED_TRACE(c);
    panel.open(c, lock);
    settle();
    ASSERT_TRUE(panel.next_rule(tapPoint(next)));
    EXPECT_EQ(page_index, 1);
    settle();
    expectItems(c, 6, kRows[c].count, shown, "page 1 shown");
    expectItems(c, 1, 5, parked, "page 0 parked by the next rule");
    expectAt(next, {1500, 170}, "next away");
    expectAt(back, {716, 1000}, "back in");
    ASSERT_TRUE(panel.back_rule(tapPoint(back)));
    EXPECT_EQ(page_index, 0);
    settle();
    expectItems(c, 6, kRows[c].count, parked, "page 1 parked by the back rule (x 7150 for slots)");
    expectItems(c, 1, 5, [](const ItemPlaces& p) { return p.back_shown.value_or(p.shown); },
                "page 0 shown by the back rule");
    expectAt(back, {1500, 960}, "back away");
    expectAt(next, {726, 375}, "next in");
  }
  EXPECT_EQ(locks, 2) << "only openings lock";
}

TEST_F(ItemPanelTest, ThePageIndexIsNotClampedAndOnlyPagesZeroAndOneMoveItems) {
  panel.open(1, lock);
  settle();
  panel.next();
  panel.next();  // the second tap that still reaches the sliding arrow
  EXPECT_EQ(page_index, 2);
  settle();
  expectItems(1, 6, 10, shown, "page 1 stays up");
  panel.back();
  EXPECT_EQ(page_index, 1);
  settle();
  expectItems(1, 6, 10, shown, "page 1 still up at index 1 after the back rule");
  expectItems(1, 1, 5, parked, "page 0 still parked");
  EXPECT_EQ(panel.open_category(), std::optional<std::size_t>(1));
}

TEST_F(ItemPanelTest, OpeningFromTheOtherCategorysSecondPageParksAllOfIt) {
  panel.open(1, lock);
  settle();
  panel.next();
  settle();
  panel.open(0, lock);
  EXPECT_EQ(page_index, 0);
  settle();
  expectItems(1, 1, 10, openParking, "the other's items, both pages");
  expectItems(0, 1, 5, shown, "the new one's page 0");
  expectAt(next, {725, 375}, "next back on the panel");
  expectAt(back, {1500, 970}, "back away");
}

TEST_F(ItemPanelTest, PagingWithNothingOpenMovesOnlyTheArrows) {
  EXPECT_FALSE(panel.next_rule({10, 10}));
  panel.next();
  EXPECT_EQ(page_index, 1);
  settle();
  expectItems(0, 1, 9, start, "no item moved");
  expectAt(next, {1500, 170}, "the arrow did");
}
