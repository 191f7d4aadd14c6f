// Where the dress-up's item panel sends everything: the panel and its arrows under the open, next
// and back rules, and the places of every wardrobe's items, in the order the touch rules test the
// categories (flower, hair, dress, earring, necklace, shoes).
// Units: design points.
#pragma once

#include <array>

#include "game/common/ItemPanel.hpp"
#include "game/dressup/DressupLayout.hpp"

namespace dressup {

using item_panel::CategoryRow;
using item_panel::ItemPlaces;
using item_panel::PanelTable;

inline constexpr PanelTable kPanel{
    .panel_on_open = {700, 500},
    .next_on_open = {726.437134f, 171.559189f},
    .back_on_open = {1500, 820},
    .next_on_next = {1500, 170},
    .back_on_next = {716, 839.46051f},
    .back_on_back = {1500, 820},
    .next_on_back = {726.437134f, 171.559189f},
    .parking_x = kParkingColumnX,
};

using Ys = std::array<float, item_panel::kMaxItems>;

// Items 1..count: in the item column at (715, shown y) when their page is up, and at
// (parked x, parked y) when paging sends them away (parked x is the parking column's but for
// page 1's flowers); the open rule of another category parks them at its own ys.
constexpr CategoryRow wardrobe(int count, Ys shown, Ys parked, Ys opening, float page1_parked_x = kParkingColumnX) {
  CategoryRow row{.count = count, .spins = true, .items = {}};
  for (int i = 0; i < count; ++i) {
    const float parked_x = i < item_panel::kPageSize ? kParkingColumnX : page1_parked_x;
    row.items[std::size_t(i)] = ItemPlaces{{kItemColumnX, shown[std::size_t(i)]},
                                           {parked_x, parked[std::size_t(i)]},
                                           opening[std::size_t(i)]};
  }
  return row;
}

inline constexpr Ys kOpeningYs{810, 710, 610, 510, 410, 310, 810, 710, 610, 510};

constexpr CategoryRow flower_wardrobe() {
  CategoryRow row = wardrobe(8, {810, 710, 610, 510, 410, 700, 600, 500}, {810, 710, 610, 510, 410, 810, 710, 610},
                             {810, 710, 610, 510, 810, 710, 610, 510}, 7150);
  // Items 1, 4 and 5 stand 3 points right of the column, and the flowers' open rule sends the
  // back arrow out to x 15000, from where the next rule brings it in faster than the others'.
  for (int i : {1, 4, 5}) row.items[std::size_t(i - 1)].shown.x = 718;
  row.back_on_open = layout::Point{15000, 905};
  return row;
}

constexpr CategoryRow hair_wardrobe() {
  CategoryRow row = wardrobe(10, {755, 650, 530, 400, 280, 740, 650, 540, 400, 280},
                             {770, 605, 455, 295, 380, 705, 590, 483, 381, 240}, kOpeningYs);
  row.items[0].back_shown = layout::Point{kItemColumnX, 750};
  return row;
}

constexpr CategoryRow dress_wardrobe() {
  CategoryRow row = wardrobe(10, {730, 610, 495, 380, 265, 730, 610, 495, 380, 265},
                             {800, 650, 524, 414, 265, 800, 650, 524, 390, 265}, kOpeningYs);
  row.next_on_open = layout::Point{726.437134f, 170.559189f};
  return row;
}

inline constexpr std::array<CategoryRow, 6> kWardrobes{
    flower_wardrobe(),
    hair_wardrobe(),
    dress_wardrobe(),
    wardrobe(10, {750, 630, 515, 415, 300, 750, 630, 515, 415, 300}, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480},
             kOpeningYs),  // earring
    wardrobe(10, {730, 630, 530, 420, 300, 730, 630, 530, 420, 300}, {780, 680, 580, 480, 380, 780, 780, 680, 580, 480},
             kOpeningYs),  // necklace
    wardrobe(10, {725, 610, 485, 365, 250, 725, 610, 485, 365, 260}, {760, 610, 500, 375, 250, 760, 610, 500, 375, 250},
             kOpeningYs),  // shoes
};

}  // namespace dressup
