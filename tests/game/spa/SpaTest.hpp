// The spa screen opened on the real game, art and sound, with helpers that play it the way a
// finger does: page the tool panel, press a tool's icon, put the tool's hit node on a place.
#pragma once

#include <string>
#include <vector>

#include "game/spa/SpaLayout.hpp"
#include "game/spa/SpaSteps.hpp"
#include "game/spa/spa_screen_playarea.hpp"
#include "support/GameTest.hpp"

namespace spatest {

using engine::Vec2;

class SpaTest : public testsupport::GameTest {
 protected:
  explicit SpaTest(const testsupport::GameFolders& folders = {}) : GameTest(folders) {
    s = open<spa_screen_playarea>();
  }

  const spa::SpaStep& row(int n) const { return spa::step(n); }
  engine::Sprite* icon(int n) const { return s->tool_icons[static_cast<std::size_t>(row(n).icon)]; }
  engine::Sprite* tool(int n) const { return s->*row(n).tool; }
  // The node whose box does the step's work: the marker, else the tool itself.
  engine::Sprite* hitter(int n) const { return row(n).marker != nullptr ? s->*row(n).marker : tool(n); }

  // Presses the next arrow until the panel shows the page, waiting out each slide.
  void pageTo(int page) {
    while (s->strip_page < page) {
      driver.tap(centre(s->strip_next_button));
      driver.advance(1.05);
    }
  }

  // Makes step n current and presses its tool's icon; the finger stays down.
  void pickUp(int n) {
    s->tool_step = n;
    pageTo(spa_layout::kIcons[static_cast<std::size_t>(row(n).icon)].page);
    driver.touchDown(centre(icon(n)));
  }

  // Where the finger goes so that step n's hit node stands on the point.
  Vec2 fingerFor(int n, Vec2 point) const {
    const spa::Offset d = row(n).marker != nullptr ? row(n).marker_at : spa::Offset{};
    return {point.x - d.x, point.y - d.y};
  }

  void moves(int count, Vec2 finger) {
    for (int i = 0; i < count; ++i) driver.touchMove(finger);
  }

  // The effects played since the clock passed `from`, file names only, in order.
  std::vector<std::string> effectsSince(double from) const {
    std::vector<std::string> out;
    for (const std::string& line : since(from, "audio: effect ")) {
      out.push_back(line.substr(14, line.find(" loop=") - 14));
    }
    return out;
  }

  // Every drop at one scale.
  void setDrops(float scale) {
    for (int k = 1; k <= 5; ++k) s->water_drop[k]->setScale(scale);
  }

  spa_screen_playarea* s = nullptr;
};

}  // namespace spatest
