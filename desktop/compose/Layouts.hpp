// The three play areas' layouts as node tables, and the list of pictures the program makes of
// them: each screen as it is created and in the states that show whether the art lines up
// (masks on, looks applied, outfits worn, an item column open).
#pragma once

#include <string>
#include <vector>

#include "NodeTable.hpp"

namespace compose {

const Layout& spaLayout();
const Layout& makeupLayout();
const Layout& dressupLayout();

struct Shot {
  std::string file;  // e.g. "spa_start.png"
  const Layout* layout = nullptr;
  std::vector<Edit> edits;
  // The part worth a close look (the face, the head), drawn a second time enlarged; no size: none.
  engine::Rect closeup;
};

std::vector<Shot> allShots();

}  // namespace compose
