// The dress-up screen on the real art, opened directly with its buttons slid in, and the few
// moves a player makes on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/dressup/DressupPanel.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "support/GameTest.hpp"

class DressupTest : public testsupport::GameTest {
 protected:
  explicit DressupTest(const testsupport::GameFolders& folders = {}) : GameTest(folders) {
    s = open<Dressup_playarea>();
    driver.advance(0.6);  // the buttons have slid in
    driver.clearEvents();
  }

  // Touch down and up on the centre of a node's box.
  void tap(const engine::Node* node) { driver.tap(centre(node)); }
  // Every move of the panel rules (0.8 s at most) and the locks (1 s) are over.
  void settle() { driver.advance(1.05); }
  // Opens a category by its button and waits out its lock and slides.
  void openCategory(engine::Sprite* button) {
    tap(button);
    settle();
  }
  // The button of a category, in the rows' order.
  engine::Sprite* button(std::size_t category) const {
    engine::Sprite* all[] = {s->flower_button,  s->hair_button,     s->dress_button,
                             s->earring_button, s->necklace_button, s->shoes_button};
    return all[category];
  }
  engine::Sprite* item(std::size_t category, int i) const { return items(category)[i]; }
  const Dressup_playarea::Items& items(std::size_t category) const {
    const Dressup_playarea::Items* all[] = {&s->flower_items,  &s->hair_items,     &s->dress_items,
                                            &s->earring_items, &s->necklace_items, &s->shoes_items};
    return *all[category];
  }
  static void expectAt(const engine::Node* n, layout::Point p, const std::string& what) {
    EXPECT_NEAR(n->position().x, p.x, 0.05) << what;
    EXPECT_NEAR(n->position().y, p.y, 0.05) << what;
  }

  Dressup_playarea* s = nullptr;
};

// The categories' indices in the rows' order.
enum Wardrobe : std::size_t { kFlower, kHair, kDress, kEarring, kNecklace, kShoes };
