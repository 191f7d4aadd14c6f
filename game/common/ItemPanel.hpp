// The sliding item panel the makeup and the dress-up share: a category button opens its
// category (the panel and its arrows slide in, the category's first five items slide into the
// item column, every item of the other categories slides away into the parking column), and the
// panel's next and back arrows page between items 1-5 and items 6 onward.
//
// Where everything goes is data: one PanelTable for the panel and its arrows, one CategoryRow per
// category with the places of its items. The rules below walk those tables; a screen gives its
// own tables and its nodes and keeps the order of its touch rules.
//
// Ownership: the panel is a plain member of its screen. It keeps non-owning pointers to the
// screen's nodes (owned by the scene graph) and to the screen's open flags and page index, so it
// must not outlive the screen.
// Units: design points of the 768 x 1024 canvas (converted with the screen's layout factors),
// seconds.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/common/NodeTable.hpp"
#include "engine/core/Geometry.hpp"

namespace engine {
class Node;
}

namespace item_panel {

using layout::Point;

inline constexpr double kItemSeconds = 0.8;   // every item move
inline constexpr double kArrowSeconds = 0.5;  // every move of the panel and its arrows
inline constexpr double kSpinSeconds = 0.4;   // the opened category's button turns once
inline constexpr double kLockSeconds = 1.0;   // no input after an opening
inline constexpr int kPageSize = 5;           // page 0 is items 1-5, page 1 items 6 onward
inline constexpr int kMaxItems = 10;

// Where one item goes under each rule.
struct ItemPlaces {
  Point shown;           // in the item column, while its page is up (open, next and back rules)
  Point parked;          // where paging away from its page sends it
  float open_parking_y;  // y in the parking column when another category opens
  // Page-0 items: where the back rule brings it, where that is not `shown`.
  std::optional<Point> back_shown = std::nullopt;
};

struct CategoryRow {
  int count;    // items 1..count
  bool spins;   // the open rule turns the button by 360 degrees
  std::array<ItemPlaces, kMaxItems> items;  // [i - 1] for item i
  // Where this category's open rule sends an arrow, where that is not the panel table's.
  std::optional<Point> next_on_open = std::nullopt;
  std::optional<Point> back_on_open = std::nullopt;
};

// Where the panel and its arrows go under each rule.
struct PanelTable {
  Point panel_on_open;
  Point next_on_open;
  Point back_on_open;
  Point next_on_next;  // the next rule sends the next arrow away...
  Point back_on_next;  // ...and brings the back arrow in
  Point back_on_back;  // the back rule sends the back arrow away...
  Point next_on_back;  // ...and brings the next arrow in
  float parking_x = 1500.0f;  // the parking column the open rule sends other categories' items to
};

class ItemPanel {
 public:
  // The screen's tables (kept by reference: static data), its layout factors and its page index.
  void setup(const PanelTable& table, std::span<const CategoryRow> rows, float scale_x, float scale_y,
             int* page_index);
  void bind_arrows(engine::Node* panel, engine::Node* next, engine::Node* back);
  // Category c (in the rows' order): its button, its open flag and its item sprites, where
  // items[i] is item i for i = 1..count (items[0] is not used).
  void bind_category(std::size_t c, engine::Node* button, int* open_flag, engine::Node* const* items);
  // Told the category each time one opens (the screen asks for its looks' images ahead there).
  void on_open(std::function<void(std::size_t c)> opened) { opened_ = std::move(opened); }

  // Touch rules: each tests the touch point against its own node's box and, on a hit, acts.
  // Returns whether it fired.
  bool next_rule(engine::Vec2 point);
  bool back_rule(engine::Vec2 point);
  // The open rules of every category in the rows' order, each only while its category is closed.
  // `lock` is the screen's one-second input lock, run for every category that opens.
  void open_rules(engine::Vec2 point, const std::function<void()>& lock);

  // The rules' actions without the hit test.
  void open(std::size_t c, const std::function<void()>& lock);
  void next();
  void back();

  // The open category, if any.
  std::optional<std::size_t> open_category() const;

 private:
  struct Category {
    const CategoryRow* row = nullptr;
    engine::Node* button = nullptr;
    int* open_flag = nullptr;
    std::array<engine::Node*, kMaxItems + 1> items{};
  };

  void move(engine::Node* node, Point to, double seconds) const;
  // Items first..last of a category to the place `where(places)` picks for each.
  template <class Where>
  void move_items(const Category& c, int first, int last, Where where) const;

  const PanelTable* table_ = nullptr;
  std::vector<Category> categories_;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  int* page_index_ = nullptr;
  engine::Node* panel_ = nullptr;
  engine::Node* next_ = nullptr;
  engine::Node* back_ = nullptr;
  std::function<void(std::size_t)> opened_;
};

}  // namespace item_panel
