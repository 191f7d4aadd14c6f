// The game's tables as the generator reads them: an entry by one of its names, found at compile
// time (a name no entry has stops the build), so every picture is named and drawn for the place
// the screen gives it. The tables hold names, counts, positions and scales; the pictures' sizes
// are the generator's own.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/common/NodeTable.hpp"

namespace assetgen {

// The entry of `table` whose text field `field` is `name`.
template <class Entry, std::size_t N>
constexpr const Entry& entryOf(const std::array<Entry, N>& table, const char* Entry::*field, std::string_view name) {
  for (const Entry& entry : table) {
    if (std::string_view(entry.*field) == name) return entry;
  }
  throw "no entry of this name";  // only ever evaluated at compile time
}

template <std::size_t N>
constexpr const layout::NodeRow& rowOf(const std::array<layout::NodeRow, N>& rows, std::string_view member) {
  return entryOf(rows, &layout::NodeRow::member, member);
}

}  // namespace assetgen
