// The makeup play area as data: its 83 sprites in creation order (which is also their drawing
// order, all at z 0), its six categories, the tool strip's two faces and the item panel's places.
// The screen walks these rows; the art generator and the layout pictures read the same ones.
//
// No engine types here: the generator includes this header without the engine.
// Units: design points of the 768 x 1024 canvas (origin bottom-left, y up); seconds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/common/NodeTable.hpp"

namespace makeup {

using layout::NodeRow;
using layout::Point;
using layout::Start;

// The most items a category has.
inline constexpr int kMaxItems = 10;
// How many items stand in the item column at once.
inline constexpr int kSlots = 5;

// In which order an application changes a face layer's picture and shows the layer.
enum class Reveal : std::uint8_t {
  ShowThenSwap,  // made visible, then the picture changes
  SwapThenShow,  // the picture changes, then the layer is made visible
  SwapOnly,      // the layer is always visible
};

// Where the items leaving the column go when the panel pages: x, and one y per leaving item.
struct Leave {
  float x;
  std::array<float, kSlots> y;
};

struct Category {
  const char* flag;          // the member that is 1 while the category is open
  const char* button;        // member of the category button's row
  const char* button_image;  // the same image as that row's
  const char* items;         // the item array: item k is "<items>_<k>" in dumps
  const char* item_pattern;  // item k as the panel shows it, "%d" = k
  int count;
  const char* layer;         // member of the face layer's row
  const char* look_pattern;  // the layer's picture once item k is applied, "%d" = k
  Reveal reveal;
  bool spins;                                  // the button turns once as its category opens
  std::array<float, kMaxItems> start_y;        // item k waits at (1500, start_y) after creation
  std::array<float, kMaxItems> open_park_y;    // another category's opening parks item k at (1500, y)
  Leave page0_leave;                           // the next arrow sends items 1 to 5 here
  Leave page1_leave;                           // the back arrow sends items 6 onward here
};

// The order every rule visits them in.
inline constexpr std::array<Category, 6> kCategories{{
    {"lens_open", "lens_button", "lens_panal_tool.png", "lens_items", "lens_panel_%d.png", 9, "lens_layer",
     "lens_use_%d.png", Reveal::ShowThenSwap, false,
     {770, 605, 580, 480, 380, 280, 780, 680, 580},
     {810, 710, 610, 510, 510, 810, 710, 610, 510},
     {1500, {810, 710, 610, 510, 410}},
     {7150, {925, 810, 695, 580}}},  // straight right from their slots
    {"eye_lash_open", "eye_lash_button", "eye_lash_panal_tool.png", "eye_lash_items", "eye_lash_panal_%d.png", 10,
     "eye_lash_layer", "eye-lash-use_%d.png", Reveal::SwapOnly, false,
     {770, 605, 580, 480, 380, 280, 780, 680, 580, 480},
     {810, 710, 610, 510, 410, 310, 810, 710, 610, 510},
     {1500, {770, 605, 455, 295, 380}},
     {1500, {705, 590, 483, 381, 240}}},
    {"eye_shadow_open", "eye_shadow_button", "eye_shadow_panal_tool.png", "eye_shadow_items",
     "eye_shadow_panel_%d.png", 10, "eye_shadow_layer", "eye_shadow_use_%d.png", Reveal::SwapThenShow, true,
     {780, 680, 580, 480, 380, 280, 780, 680, 580, 480},
     {810, 710, 610, 510, 410, 310, 810, 710, 610, 510},
     {1500, {800, 650, 524, 414, 265}},
     {1500, {800, 650, 524, 390, 265}}},
    {"eye_brow_open", "eye_brow_button", "eye_brow_panal_tool.png", "eye_brow_items", "eye_brow_panal_%d.png", 10,
     "eye_brow_layer", "eye_brow_use_%d.png", Reveal::ShowThenSwap, true,
     {780, 680, 580, 480, 380, 280, 780, 680, 580, 480},
     {810, 710, 610, 510, 410, 310, 810, 710, 610, 510},
     {1500, {780, 680, 580, 480, 380}},
     {1500, {280, 780, 680, 580, 480}}},
    {"lips_open", "lips_button", "lipsstick_panal_tool.png", "lips_items", "lips_panel_%d.png", 9, "lips_layer",
     "lips_use_%d.png", Reveal::SwapOnly, true,
     {780, 680, 580, 480, 380, 280, 780, 680, 580},
     {810, 710, 610, 510, 410, 310, 810, 710, 610},
     {1500, {780, 680, 580, 480, 380}},
     {1500, {780, 780, 680, 580}}},
    {"blush_open", "blush_button", "blush_panal_tool.png", "blush_items", "eye_blush_panel_%d.png", 10,
     "blush_layer", "eye_blush_use_%d.png", Reveal::ShowThenSwap, true,
     {780, 680, 580, 480, 380, 280, 780, 680, 580, 480},
     {810, 710, 610, 510, 410, 310, 810, 710, 610, 510},
     {1500, {790, 650, 518, 376, 248}},
     {1500, {730, 620, 500, 370, 260}}},
}};

constexpr int item_total() {
  int total = 0;
  for (const Category& c : kCategories) total += c.count;
  return total;
}
inline constexpr int kItemTotal = item_total();  // 58

// Sprites 1 to 24: the face and its layers on item 1, the tool strip with its arrows and the six
// category buttons (three on the canvas, three waiting at x 1500), the item panel and its arrows.
inline constexpr std::array<NodeRow, 24> kHeadRows{{
    {"makeup_bg", "makeup_bg.png", {384, 512}},
    {"character", "character.png", {363, 631}},
    {"towel", "towel.png", {361, 636}},
    {"eye_brow_layer", "eye_brow_use_1.png", {314, 661}},
    {"eye_shadow_layer", "eye_shadow_use_1.png", {319, 626}, {1, 1}, 0, Start::Hidden},
    {"left_white", "left_white.png", {205, 605}},
    {"right_white", "right_white.png", {432, 605}},
    {"lens_layer", "lens_use_1.png", {317, 602}},
    {"left_lash", "left_lash.png", {207, 600}},
    {"eye_lash_layer", "eye-lash-use_1.png", {317.109467f, 616.82782f}},
    {"lips_layer", "lips_use_1.png", {325, 425}},
    {"blush_layer", "eye_blush_use_1.png", {321, 473}, {1, 1}, 0, Start::Hidden},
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
}};

// Sprite 83, created last so that it draws over the strip and the panel.
inline constexpr NodeRow kLevelButtonRow{"level_button", "level_screen_button.png", {60, 965}, {0.8f, 0.8f}};

// Items are made at this raw place and only then parked at (kParkingX, start y).
inline constexpr Point kItemMadeAt{2000, 2000};
inline constexpr float kItemScale = 0.8f;
// The parking column, off the right edge, where items not in the item column wait.
inline constexpr float kParkingX = 1500;
// The item column: slot s (1 to 5) at (715, 925 - 115 (s - 1)).
inline constexpr float kSlotX = 715;
constexpr Point slot(int s) { return {kSlotX, 925.0f - 115.0f * static_cast<float>(s - 1)}; }

// One sprite put somewhere at once.
struct Place {
  const char* member;
  Point at;
};

// The strip's two faces, as the strip arrows lay them out. Face A after a return is not quite the
// face the screen starts with (arrows at y 320.334534, not 310.334534; eye lash at x 370, not 390).
inline constexpr std::array<Place, 8> kStripFaceB{{
    {"strip_next_button", {7350.422363f, 310.334534f}},
    {"strip_back_button", {30, 310.334534f}},
    {"lens_button", {-1500, 200}},
    {"eye_lash_button", {-370, 230}},
    {"eye_shadow_button", {-650, 200}},
    {"eye_brow_button", {150, 200}},
    {"lips_button", {380, 230}},
    {"blush_button", {650, 180}},
}};
inline constexpr std::array<Place, 8> kStripFaceA{{
    {"strip_next_button", {735.422363f, 320.334534f}},
    {"strip_back_button", {-30, 320.334534f}},
    {"lens_button", {150, 200}},
    {"eye_lash_button", {370, 230}},
    {"eye_shadow_button", {650, 180}},
    {"eye_brow_button", {1500, 200}},
    {"lips_button", {3700, 230}},
    {"blush_button", {6500, 200}},
}};

// The item panel and its arrows: where an opening and each arrow send them.
struct PanelPlaces {
  Point panel_open;  // the panel's place once a category has opened (it never leaves)
  Point next_open;   // an opening brings the next arrow in here ...
  Point back_open;   // ... and sends the back arrow here
  Point next_gone;   // the next arrow's place after a tap on it
  Point back_shown;  // where that tap brings the back arrow
  Point back_gone;   // the back arrow's place after a tap on it
  Point next_back;   // where that tap brings the next arrow (1 point right of next_open)
};
inline constexpr PanelPlaces kPanel{
    {700, 680}, {725.437134f, 375}, {1500, 970}, {1500, 170}, {716, 1000}, {1500, 970}, {726.437134f, 375},
};

// --- Item rows -----------------------------------------------------------------------------------
// The 58 items as rows of their own, named and imaged after their category's patterns, at their
// parking places. Made at compile time so that the 83 rows are one plain array.

inline constexpr std::size_t kNameSize = 32;
using Name = std::array<char, kNameSize>;

// "lens_panel_%d.png" with 7 gives "lens_panel_7.png"; "%d" alone of printf's forms is used.
constexpr Name fill_pattern(const char* pattern, int index, const char* suffix = "") {
  Name out{};
  std::size_t n = 0;
  auto put = [&](char c) {
    if (n + 1 < kNameSize) out[n++] = c;
  };
  auto put_number = [&] {
    char digits[12]{};
    int d = 0;
    for (int v = index; v > 0 || d == 0; v /= 10) digits[d++] = static_cast<char>('0' + v % 10);
    while (d > 0) put(digits[--d]);
  };
  for (const char* p = pattern; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 'd') {
      put_number();
      ++p;
    } else {
      put(*p);
    }
  }
  if (*suffix != '\0') {
    put('_');
    put_number();
  }
  return out;
}

struct ItemNames {
  std::array<Name, kItemTotal> member{};
  std::array<Name, kItemTotal> image{};
};

constexpr ItemNames make_item_names() {
  ItemNames names;
  std::size_t i = 0;
  for (const Category& c : kCategories) {
    for (int k = 1; k <= c.count; ++k, ++i) {
      names.member[i] = fill_pattern(c.items, k, "_");
      names.image[i] = fill_pattern(c.item_pattern, k);
    }
  }
  return names;
}
inline constexpr ItemNames kItemNames = make_item_names();

inline constexpr std::size_t kRowCount = kHeadRows.size() + kItemTotal + 1;  // 83

constexpr std::array<NodeRow, kRowCount> make_rows() {
  std::array<NodeRow, kRowCount> rows{};
  std::size_t r = 0;
  for (const NodeRow& row : kHeadRows) rows[r++] = row;
  std::size_t i = 0;
  for (const Category& c : kCategories) {
    for (int k = 1; k <= c.count; ++k, ++i) {
      rows[r++] = {kItemNames.member[i].data(), kItemNames.image[i].data(),
                   {kParkingX, c.start_y[static_cast<std::size_t>(k - 1)]}, {kItemScale, kItemScale}};
    }
  }
  rows[r] = kLevelButtonRow;
  return rows;
}

// All 83 sprites in creation order: the head rows, the items category by category (lens 1 to 9,
// eye lash 1 to 10, ...), the level button.
inline constexpr std::array<NodeRow, kRowCount> kRows = make_rows();

// Where category c's item k sits among kRows.
constexpr std::size_t item_row(std::size_t c, int k) {
  std::size_t r = kHeadRows.size();
  for (std::size_t i = 0; i < c; ++i) r += static_cast<std::size_t>(kCategories[i].count);
  return r + static_cast<std::size_t>(k - 1);
}

static_assert(kItemTotal == 58 && kRowCount == 83);

}  // namespace makeup
