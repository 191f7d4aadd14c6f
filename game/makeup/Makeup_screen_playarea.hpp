// The makeup play area: the girl's face above a tool strip of six category buttons (three at a
// time, flipped by the strip's arrows), an item panel that slides in from the right with the open
// category's items in two pages, and one face layer per category whose picture becomes the tapped
// item's look, each application cheered by a burst. Left by the level button (a page turn), the
// back key (at once) or the settings panel.
//
// The screen's sprites come from the rows of MakeupLayout.hpp and are its children; the members
// below are plain pointers to them. Units: design points, seconds.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/common/Celebration.hpp"
#include "game/common/ItemPanel.hpp"
#include "game/common/PlayArea.hpp"
#include "game/makeup/MakeupLayout.hpp"

namespace engine {
class ParticleSystem;
}

class Makeup_screen_playarea : public PlayArea {
 public:
  // Item k of a category is entry k (entry 0 is unused).
  using Items = std::array<engine::Sprite*, makeup::kMaxItems + 1>;

  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<Makeup_screen_playarea>(); }
  // The images its build shows, read off its rows, so the flow can decode them ahead.
  static std::vector<std::string> shownImages();
  static std::unique_ptr<Makeup_screen_playarea> create() { return createInitialised<Makeup_screen_playarea>(); }
  bool init() override;
  const char* typeName() const override { return "Makeup_screen_playarea"; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void set_touch_enable(float);
  // The cheer after every application, at design (358, 560) and z 5.
  void finel_particle(float);

  // 1 while that category is open; at most one is.
  int lens_open = 0;
  int eye_lash_open = 0;
  int eye_shadow_open = 0;
  int eye_brow_open = 0;
  int lips_open = 0;
  int blush_open = 0;
  // The open category's page: 0 items 1 to 5, 1 items 6 onward. Not clamped.
  int page_index = 0;

  engine::Sprite* makeup_bg = nullptr;
  engine::Sprite* character = nullptr;
  engine::Sprite* towel = nullptr;
  engine::Sprite* eye_brow_layer = nullptr;
  engine::Sprite* eye_shadow_layer = nullptr;
  engine::Sprite* left_white = nullptr;
  engine::Sprite* right_white = nullptr;
  engine::Sprite* lens_layer = nullptr;
  engine::Sprite* left_lash = nullptr;
  engine::Sprite* eye_lash_layer = nullptr;
  engine::Sprite* lips_layer = nullptr;
  engine::Sprite* blush_layer = nullptr;
  engine::Sprite* tool_strip = nullptr;
  engine::Sprite* strip_next_button = nullptr;
  engine::Sprite* strip_back_button = nullptr;
  engine::Sprite* lens_button = nullptr;
  engine::Sprite* eye_lash_button = nullptr;
  engine::Sprite* eye_shadow_button = nullptr;
  engine::Sprite* eye_brow_button = nullptr;
  engine::Sprite* lips_button = nullptr;
  engine::Sprite* blush_button = nullptr;
  engine::Sprite* item_panel = nullptr;
  engine::Sprite* next_button = nullptr;
  engine::Sprite* back_button = nullptr;
  Items lens_items{};
  Items eye_lash_items{};
  Items eye_shadow_items{};
  Items eye_brow_items{};
  Items lips_items{};
  Items blush_items{};
  engine::Sprite* level_button = nullptr;
  // The latest burst while it plays: null before the first, once it has finished and left the
  // screen, or when its particle file did not load.
  engine::ParticleSystem* burst = nullptr;

 private:
  void create_sprites();
  // The sprite of one of rows 1 to 24, by its member's name.
  engine::Sprite* sprite(const char* member) const;
  // Puts sprites at once where the list says (the strip's faces).
  void lay_out(std::span<const makeup::Place> places);
  // Item k of category c paints the face.
  void apply(std::size_t c, int k);
  static bool hit(const engine::Node* node, engine::Vec2 point) { return node->boundingBox().containsPoint(point); }

  // Opening and paging; it points at the flags, page_index and the sprites above.
  item_panel::ItemPanel panel;
  // The bursts this screen added.
  celebration::Celebration cheers;
};
