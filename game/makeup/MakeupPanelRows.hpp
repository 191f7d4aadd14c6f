// The makeup's categories in the shape the shared item panel walks: for every item its slot in the
// item column, where paging away from its page sends it and where another category's opening
// parks it; for the panel, where its arrows go. Derived at compile time from MakeupLayout.hpp, so
// every number stays in the makeup's own tables.
#pragma once

#include <array>

#include "game/common/ItemPanel.hpp"
#include "game/makeup/MakeupLayout.hpp"

namespace makeup {

constexpr item_panel::CategoryRow panel_row(const Category& c) {
  item_panel::CategoryRow row{c.count, c.spins, {}};
  for (int k = 1; k <= c.count; ++k) {
    const bool first_page = k <= kSlots;
    const int s = first_page ? k : k - kSlots;  // the slot it takes on its page
    const Leave& leave = first_page ? c.page0_leave : c.page1_leave;
    row.items[static_cast<std::size_t>(k - 1)] = {
        slot(s), {leave.x, leave.y[static_cast<std::size_t>(s - 1)]}, c.open_park_y[static_cast<std::size_t>(k - 1)]};
  }
  return row;
}

constexpr std::array<item_panel::CategoryRow, kCategories.size()> make_panel_rows() {
  std::array<item_panel::CategoryRow, kCategories.size()> rows{};
  for (std::size_t c = 0; c < kCategories.size(); ++c) rows[c] = panel_row(kCategories[c]);
  return rows;
}

inline constexpr std::array<item_panel::CategoryRow, kCategories.size()> kPanelRows = make_panel_rows();

inline constexpr item_panel::PanelTable kPanelTable{
    kPanel.panel_open, kPanel.next_open, kPanel.back_open,  kPanel.next_gone,
    kPanel.back_shown, kPanel.back_gone, kPanel.next_back, kParkingX,
};

}  // namespace makeup
