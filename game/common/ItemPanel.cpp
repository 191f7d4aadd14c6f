/*
 * Turns touches into slides of the panel, its arrows and its items. setup comes first, then
 * bind_arrows and bind_category for every row, because the rules dereference those pointers
 * without a check. A touch rule that hits calls open, next or back, which write the screen's open
 * flags and page index before choosing which items to move. No other paging state is kept here.
 */
#include "game/common/ItemPanel.hpp"

#include <algorithm>

#include "engine/actions/Actions.hpp"
#include "engine/scene/Node.hpp"
#include "game/app/SoundEffects.hpp"

namespace item_panel {

// Rebuilds the category list, so bindings made before a repeated setup are lost. The row pointers
// refer into the caller's span, whose storage must outlive the panel's use.
void ItemPanel::setup(const PanelTable& table, std::span<const CategoryRow> rows, float scale_x, float scale_y,
                      int* page_index) {
  table_ = &table;
  categories_.assign(rows.size(), Category{});
  for (std::size_t c = 0; c < rows.size(); ++c) {
    categories_[c].row = &rows[c];
  }
  scale_x_ = scale_x;
  scale_y_ = scale_y;
  page_index_ = page_index;
}

void ItemPanel::bind_arrows(engine::Node* panel, engine::Node* next, engine::Node* back) {
  panel_ = panel;
  next_ = next;
  back_ = back;
}

// Copies count + 1 pointers, the unused slot 0 included, so item i keeps index i. The source needs
// that many readable entries, and count may not exceed kMaxItems.
void ItemPanel::bind_category(std::size_t c, engine::Node* button, int* open_flag, engine::Node* const* items) {
  Category& category = categories_.at(c);
  category.button = button;
  category.open_flag = open_flag;
  std::copy_n(items, category.row->count + 1, category.items.begin());
}

void ItemPanel::move(engine::Node* node, Point to, double seconds) const {
  node->runAction(engine::actions::moveTo(seconds, {scale_x_ * to.x, scale_y_ * to.y}));
}

// Items count from 1 and their places from 0, hence the i - 1. A range with first above last moves
// nothing: a category of 3 items has no second page, and 6..3 is simply skipped.
template <class Where>
void ItemPanel::move_items(const Category& c, int first, int last, Where where) const {
  for (int i = first; i <= last; ++i) {
    move(c.items[std::size_t(i)], where(c.row->items[std::size_t(i - 1)]), kItemSeconds);
  }
}

bool ItemPanel::next_rule(engine::Vec2 point) {
  if (!next_->boundingBox().containsPoint(point)) {
    return false;
  }
  next();
  return true;
}

bool ItemPanel::back_rule(engine::Vec2 point) {
  if (!back_->boundingBox().containsPoint(point)) {
    return false;
  }
  back();
  return true;
}

// Flags are read afresh on each pass, after any opening, so one touch on overlapping buttons can
// open several categories in turn, and the last stays open.
void ItemPanel::open_rules(engine::Vec2 point, const std::function<void()>& lock) {
  for (std::size_t c = 0; c < categories_.size(); ++c) {
    const Category& category = categories_[c];
    if (*category.open_flag == 0 && category.button->boundingBox().containsPoint(point)) {
      open(c, lock);
    }
  }
}

void ItemPanel::open(std::size_t c, const std::function<void()>& lock) {
  for (std::size_t other = 0; other < categories_.size(); ++other) {
    *categories_[other].open_flag = other == c ? 1 : 0;
  }
  *page_index_ = 0;
  // The lock and the listener run after the flags and page index are set, so both already see the
  // new category on page 0.
  if (lock) {
    lock();
  }
  if (opened_) {
    opened_(c);
  }
  play_sound_effect("click.mp3");
  const Category& opened = categories_[c];
  if (opened.row->spins) {
    opened.button->runAction(engine::actions::rotateBy(kSpinSeconds, 360));
  }
  move(panel_, table_->panel_on_open, kArrowSeconds);
  move(next_, opened.row->next_on_open.value_or(table_->next_on_open), kArrowSeconds);
  move(back_, opened.row->back_on_open.value_or(table_->back_on_open), kArrowSeconds);
  move_items(opened, 1, std::min(kPageSize, opened.row->count), [](const ItemPlaces& p) { return p.shown; });
  // The opened category's page-1 items are not moved: whenever a category is closed they wait
  // in the parking column already.
  const float parking_x = table_->parking_x;
  for (std::size_t other = 0; other < categories_.size(); ++other) {
    if (other != c) {
      move_items(categories_[other], 1, categories_[other].row->count,
                 [parking_x](const ItemPlaces& p) { return Point{parking_x, p.open_parking_y}; });
    }
  }
}

// The arrows move and the index changes even with no category open; items move only when the index
// lands on 1. With 7 items, 6 and 7 slide in while 1 to 5 go to their parked places.
void ItemPanel::next() {
  move(next_, table_->next_on_next, kArrowSeconds);
  move(back_, table_->back_on_next, kArrowSeconds);
  ++*page_index_;
  play_sound_effect("click.mp3");
  const auto c = open_category();
  if (!c || *page_index_ != 1) {
    return;
  }
  const Category& open = categories_[*c];
  move_items(open, kPageSize + 1, open.row->count, [](const ItemPlaces& p) { return p.shown; });
  move_items(open, 1, std::min(kPageSize, open.row->count), [](const ItemPlaces& p) { return p.parked; });
}

// Mirrors next: items move only when the index lands on 0.
void ItemPanel::back() {
  move(back_, table_->back_on_back, kArrowSeconds);
  move(next_, table_->next_on_back, kArrowSeconds);
  --*page_index_;
  play_sound_effect("click.mp3");
  const auto c = open_category();
  if (!c || *page_index_ != 0) {
    return;
  }
  const Category& open = categories_[*c];
  move_items(open, kPageSize + 1, open.row->count, [](const ItemPlaces& p) { return p.parked; });
  move_items(open, 1, std::min(kPageSize, open.row->count),
             [](const ItemPlaces& p) { return p.back_shown.value_or(p.shown); });
}

std::optional<std::size_t> ItemPanel::open_category() const {
  for (std::size_t c = 0; c < categories_.size(); ++c) {
    if (*categories_[c].open_flag != 0) {
      return c;
    }
  }
  return std::nullopt;
}

}  // namespace item_panel
