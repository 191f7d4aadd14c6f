// Opening the makeup's categories and paging their item column, on the makeup's own tables.
#include <gtest/gtest.h>

#include "MakeupFixture.hpp"

using namespace makeup_test;

namespace {

// Where items k of category c stand after the test has let them arrive.
void expectInSlots(const std::function<engine::Sprite*(int)>& item, int first, int last, const std::string& what) {
  for (int k = first; k <= last; ++k) {
    // Slots are numbered from 1 on either page, so the first item of the range belongs in slot 1:
    // with first = 6, item 9 is held against slot 4.
    const layout::Point slot = makeup::slot(k - first + 1);
    expectAt(item(k), slot.x, slot.y, what + " item " + std::to_string(k));
  }
}

}  // namespace

// The parameter is a category's index, 0 to 5, and picks the same category from
// makeup::kCategories and from the fixture's tables, so all of them must keep one order.
class MakeupOpening : public MakeupTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(MakeupOpening, OpensItsCategoryAndParksEveryOtherItem) {
  const std::size_t c = GetParam();
  const makeup::Category& category = makeup::kCategories[c];
  if (c >= 3) driver.tap(centre(s->strip_next_button));
  // Drops the click of the strip arrow; otherwise categories 3 to 5 would show two clicks in the
  // audio check below.
  driver.clearEvents();
  const double t0 = driver.clock();
  driver.tap(centre(button(c)));
  for (std::size_t other = 0; other < 6; ++other) EXPECT_EQ(flag(other), other == c ? 1 : 0);
  EXPECT_EQ(s->page_index, 0);
  EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{"audio: effect click.mp3 loop=0"});
  driver.advance(0.45);
  // A finished turn leaves the rotation at 360 instead of wrapping to 0, which is what tells a
  // button that spun from one that never moved.
  EXPECT_FLOAT_EQ(button(c)->rotation(), category.spins ? 360.0f : 0.0f) << "the last four spin";
  // Chosen between two moments: the slides are over by 0.85 s, while the lock holds until 1.0 s,
  // so the resting places and the lone "input: off" can be checked together.
  driver.runUntil(t0 + 0.85);
  expectAt(s->item_panel, 700, 680, "panel");
  expectAt(s->next_button, 725.437134f, 375, "next arrow");
  expectAt(s->back_button, 1500, 970, "back arrow");
  expectInSlots([&](int k) { return item(c, k); }, 1, 5, category.items);
  for (int k = 6; k <= category.count; ++k) {
    expectAt(item(c, k), 1500, category.start_y[std::size_t(k - 1)], "its own page-1 items stay parked");
  }
  for (std::size_t other = 0; other < 6; ++other) {
    if (other == c) continue;
    const makeup::Category& o = makeup::kCategories[other];
    for (int k = 1; k <= o.count; ++k) expectAt(item(other, k), 1500, o.open_park_y[std::size_t(k - 1)], o.items);
  }
  EXPECT_EQ(since(t0, "input"), (std::vector<std::string>{"input: off"}));
  driver.runUntil(t0 + 1.0 + 1.0 / 60);
  EXPECT_EQ(since(t0, "input"), (std::vector<std::string>{"input: off", "input: on"})) << "locked for 1.0 s";
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, MakeupOpening, ::testing::Range<std::size_t>(0, 6));

TEST_F(MakeupTest, TheOpenCategorysButtonDoesNothing) {
  openCategory(2);
  driver.clearEvents();
  driver.tap(centre(s->eye_shadow_button));
  driver.advance(1.0);
  EXPECT_TRUE(driver.lines("audio").empty());
  EXPECT_TRUE(driver.lines("input").empty());
  EXPECT_FLOAT_EQ(s->eye_shadow_button->rotation(), 360.0f) << "no second spin";
  EXPECT_EQ(s->page_index, 0);
}

TEST_F(MakeupTest, EachPageShowsItsItemsAndSendsTheOthersToThePageTable) {
  // One screen serves all six rounds, so from the second round on each opening starts with another
  // category open on page 0.
  for (std::size_t c = 0; c < 6; ++c) {
    const makeup::Category& category = makeup::kCategories[c];
    SCOPED_TRACE(category.items);
    openCategory(c);
    nextPage();
    EXPECT_EQ(s->page_index, 1);
    expectAt(s->next_button, 1500, 170, "next arrow away");
    expectAt(s->back_button, 716, 1000, "back arrow in");
    expectInSlots([&](int k) { return item(c, k); }, 6, category.count, "page 1");
    for (int k = 1; k <= 5; ++k) {
      expectAt(item(c, k), category.page0_leave.x, category.page0_leave.y[std::size_t(k - 1)], "page 0 left");
    }
    backPage();
    EXPECT_EQ(s->page_index, 0);
    expectAt(s->back_button, 1500, 970, "back arrow away");
    expectAt(s->next_button, 726.437134f, 375, "next arrow in, a point right of where the opening puts it");
    expectInSlots([&](int k) { return item(c, k); }, 1, 5, "page 0");
    for (int k = 6; k <= category.count; ++k) {
      // page1_leave.y holds page 1 alone, so item 6 reads entry 0 and item 10 entry 4; start_y and
      // open_park_y instead cover the whole category and take k - 1.
      expectAt(item(c, k), category.page1_leave.x, category.page1_leave.y[std::size_t(k - 6)], "page 1 left");
    }
  }
}

TEST_F(MakeupTest, LensAndLipstickLeaveTheFifthSlotEmptyOnPageOne) {
  // These two have nine items, so page 1 puts items 6 to 9 in slots 1 to 4. Every category's items
  // are tested, as a parked one could cover the fifth slot as well.
  for (std::size_t c : {0u, 4u}) {
    openCategory(c);
    nextPage();
    const layout::Point fifth = makeup::slot(5);
    for (std::size_t any = 0; any < 6; ++any) {
      for (int k = 1; k <= makeup::kCategories[any].count; ++k) {
        EXPECT_FALSE(item(any, k)->boundingBox().containsPoint({fifth.x, fifth.y})) << any << " " << k;
      }
    }
  }
}

TEST_F(MakeupTest, OpeningFromThePageOneOfAnotherParksAllOfItAndShowsTheFirstPage) {
  openCategory(1);
  nextPage();
  openCategory(5);
  driver.advance(0.1);
  EXPECT_EQ(s->page_index, 0);
  EXPECT_EQ(s->eye_lash_open, 0);
  EXPECT_EQ(s->blush_open, 1);
  for (int k = 1; k <= 10; ++k) {
    expectAt(item(1, k), 1500, makeup::kCategories[1].open_park_y[std::size_t(k - 1)], "eye lash parked");
  }
  expectInSlots([&](int k) { return item(5, k); }, 1, 5, "blush");
  expectAt(s->next_button, 725.437134f, 375, "next arrow back on the panel");
  EXPECT_FALSE(onCanvas(s->back_button));
}

TEST_F(MakeupTest, ADoubleTapOnTheNextArrowCountsPageTwoAndMovesNoItemUntilTheBackArrowIsTappedTwice) {
  openCategory(3);
  driver.tap(centre(s->next_button));
  driver.advance(0.1);  // the arrow is still within reach on its way out
  driver.tap(centre(s->next_button));
  EXPECT_EQ(s->page_index, 2);
  driver.advance(1.0);
  // Page 2 has no items of its own, so the count moves on while items 6 to 10 keep their slots.
  expectInSlots([&](int k) { return item(3, k); }, 6, 10, "page 1 still shown");
  driver.tap(centre(s->back_button));
  EXPECT_EQ(s->page_index, 1);
  driver.advance(1.0);
  expectInSlots([&](int k) { return item(3, k); }, 6, 10, "no item moved");
  EXPECT_FALSE(onCanvas(s->back_button)) << "the back arrow went away";
  EXPECT_TRUE(onCanvas(s->next_button)) << "page 1 under a next arrow";
  // The count goes 1, 2, 1, 0 from here, and it is the step from 1 to 0 that brings items 1 to 5
  // back. The short waits let each tap land while its arrow is within reach.
  driver.tap(centre(s->next_button));
  EXPECT_EQ(s->page_index, 2);
  driver.advance(0.1);
  driver.tap(centre(s->back_button));
  driver.advance(0.1);
  driver.tap(centre(s->back_button));
  EXPECT_EQ(s->page_index, 0);
  driver.advance(1.0);
  expectInSlots([&](int k) { return item(3, k); }, 1, 5, "back to page 0");
}

TEST_F(MakeupTest, TheStripArrowsAnswerWhileItemsSlideAndTheColumnKeepsItsItems) {
  openCategory(0);
  driver.clearEvents();
  driver.tap(centre(s->next_button));
  driver.advance(0.2);
  EXPECT_TRUE(driver.lines("input").empty()) << "paging takes no lock";
  driver.tap(centre(s->strip_next_button));
  expectAt(s->eye_brow_button, 150, 200, "face B at once");
  driver.advance(1.0);
  EXPECT_EQ(s->lens_open, 1);
  // The lens has nine items, so its page 1 ends with item 9 in slot 4.
  expectInSlots([&](int k) { return item(0, k); }, 6, 9, "lens page 1");
}
