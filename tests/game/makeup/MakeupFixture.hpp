// The makeup screen running on the real art, with the taps a player makes: a category button
// (flipping the strip first when the button is on its other face), the panel's arrows, an item.
#pragma once

#include <string>
#include <vector>

#include "game/makeup/Makeup_screen_playarea.hpp"
#include "support/GameTest.hpp"

namespace makeup_test {

using engine::Vec2;
using Screen = Makeup_screen_playarea;

inline Screen::Items Screen::*const kItems[] = {&Screen::lens_items,       &Screen::eye_lash_items,
                                                &Screen::eye_shadow_items, &Screen::eye_brow_items,
                                                &Screen::lips_items,       &Screen::blush_items};
inline int Screen::*const kFlags[] = {&Screen::lens_open,       &Screen::eye_lash_open, &Screen::eye_shadow_open,
                                      &Screen::eye_brow_open,   &Screen::lips_open,     &Screen::blush_open};
inline engine::Sprite* Screen::*const kButtons[] = {&Screen::lens_button,       &Screen::eye_lash_button,
                                                    &Screen::eye_shadow_button, &Screen::eye_brow_button,
                                                    &Screen::lips_button,       &Screen::blush_button};
inline engine::Sprite* Screen::*const kLayers[] = {&Screen::lens_layer,       &Screen::eye_lash_layer,
                                                   &Screen::eye_shadow_layer, &Screen::eye_brow_layer,
                                                   &Screen::lips_layer,       &Screen::blush_layer};

inline void expectAt(const engine::Node* n, float x, float y, const std::string& what) {
  EXPECT_NEAR(n->position().x, x, 2e-3) << what;
  EXPECT_NEAR(n->position().y, y, 2e-3) << what;
}

inline bool onCanvas(const engine::Node* n) {
  return n->boundingBox().intersectsRect(engine::Rect(0, 0, 768, 1024));
}

class MakeupTest : public testsupport::GameTest {
 protected:
  explicit MakeupTest(const testsupport::GameFolders& folders = {}) : GameTest(folders) { s = open<Screen>(); }

  engine::Sprite* item(std::size_t c, int k) const { return (s->*kItems[c])[std::size_t(k)]; }
  engine::Sprite* button(std::size_t c) const { return s->*kButtons[c]; }
  engine::Sprite* layer(std::size_t c) const { return s->*kLayers[c]; }
  int flag(std::size_t c) const { return s->*kFlags[c]; }

  // Opens category c as a player would (flipping the strip to the button's face first) and waits
  // out the slides and the lock.
  void openCategory(std::size_t c) {
    const bool faceB = c >= 3;
    if (faceB != onCanvas(s->eye_brow_button)) {
      driver.tap(centre(faceB ? s->strip_next_button : s->strip_back_button));
    }
    driver.tap(centre(button(c)));
    driver.advance(1.0);
  }
  void nextPage() {
    driver.tap(centre(s->next_button));
    driver.advance(0.85);
  }
  void backPage() {
    driver.tap(centre(s->back_button));
    driver.advance(0.85);
  }
  // Taps item k of the open category where it stands, and waits out the burst's lock.
  void applyItem(std::size_t c, int k) {
    driver.tap(centre(item(c, k)));
    driver.advance(1.0);
  }
  // Applies item k of c, opening c and turning to the item's page first where needed.
  void paint(std::size_t c, int k) {
    const int page = k > makeup::kSlots ? 1 : 0;
    if (flag(c) == 0) openCategory(c);
    if (s->page_index != page) page == 1 ? nextPage() : backPage();
    applyItem(c, k);
  }

  Screen* s = nullptr;
};

}  // namespace makeup_test
