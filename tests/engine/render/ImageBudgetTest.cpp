// The decoded images' budget: room is held while a reservation lives, even past the budget; an
// image needed now gets the room it makes, not a decode ahead of need that asks meanwhile.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/ImageBudget.hpp"

using engine::ImageBudget;

namespace {

TEST(ImageBudget, RoomMadeForAnImageNeededNowGoesToIt) {
  ImageBudget budget(10);
  auto old = budget.reserveAhead(8);
  ASSERT_TRUE(old);
  EXPECT_FALSE(budget.reserveAhead(4)) << "no room";

  bool askedAhead = true;
  const auto now = budget.reserveNow(6, [&](std::size_t bytes) {
    EXPECT_EQ(bytes, 6u);
    old.reset();  // dropped: its 8 bytes come back
    askedAhead = budget.reserveAhead(2).has_value();
  });
  ASSERT_TRUE(now);
  EXPECT_FALSE(askedAhead) << "refused while the room was being made";
  EXPECT_EQ(budget.used(), 6u);
  EXPECT_FALSE(budget.reserveNow(5, [](std::size_t) {})) << "nothing to drop: refused";
  EXPECT_TRUE(budget.reserveAhead(4)) << "and ahead of need again once the room is made";
}

TEST(ImageBudget, AReservationGivesItsRoomBackOnceWhereverItGoes) {
  auto budget = std::make_unique<ImageBudget>(100);
  auto first = budget->reserveAhead(40);
  ImageBudget::Reservation moved = std::move(*first);
  first.reset();
  EXPECT_EQ(budget->used(), 40u) << "moving keeps the room counted once";
  budget->setLimit(30);
  EXPECT_EQ(budget->free(), 0u) << "a lower limit takes nothing back";
  budget.reset();
  moved = ImageBudget::Reservation();  // outlives the budget: gives back to nothing, safely
  EXPECT_EQ(moved.bytes(), 0u);
}

}  // namespace
