/*
 * Builds the makeup screen from the layout rows and turns a touch into a flip of the tool strip, a
 * step of the item panel, a look on the face or a way out. Two tables of member pointers tie the
 * layout's rows to the screen's fields by position, so their order has to follow the layout. A
 * tapped item goes through apply, which paints the category's layer and starts the burst. Opening
 * a category locks input, and set_touch_enable is the callback handed out, there and to the burst,
 * for unlocking it.
 */
#include "game/makeup/Makeup_screen_playarea.hpp"

#include <algorithm>
#include <cstring>

#include "engine/app/Director.hpp"
#include "game/app/GlobalState.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/common/AdPacing.hpp"
#include "game/makeup/FaceLooks.hpp"
#include "game/makeup/MakeupPanelRows.hpp"
#include "game/panels/Setting_Playarea.hpp"

namespace {

using Screen = Makeup_screen_playarea;
using Member = engine::Sprite* Screen::*;

// The members that keep sprites 1 to 24, beside their rows.
constexpr std::array<Member, makeup::kHeadRows.size()> kHeadMembers{
    &Screen::makeup_bg,       &Screen::character,         &Screen::towel,
    &Screen::eye_brow_layer,  &Screen::eye_shadow_layer,  &Screen::left_white,
    &Screen::right_white,     &Screen::lens_layer,        &Screen::left_lash,
    &Screen::eye_lash_layer,  &Screen::lips_layer,        &Screen::blush_layer,
    &Screen::tool_strip,      &Screen::strip_next_button, &Screen::strip_back_button,
    &Screen::lens_button,     &Screen::eye_lash_button,   &Screen::eye_shadow_button,
    &Screen::eye_brow_button, &Screen::lips_button,       &Screen::blush_button,
    &Screen::item_panel,      &Screen::next_button,       &Screen::back_button,
};

// The members of each category, beside makeup::kCategories.
struct CategoryMembers {
  int Screen::*flag;
  Screen::Items Screen::*items;
};
// Paired with kCategories by index alone. The flags share one type and so do the item arrays, so
// the compiler accepts a swapped entry, which would put one category's items behind another's
// button.
constexpr std::array<CategoryMembers, makeup::kCategories.size()> kCategoryMembers{{
    {&Screen::lens_open, &Screen::lens_items},
    {&Screen::eye_lash_open, &Screen::eye_lash_items},
    {&Screen::eye_shadow_open, &Screen::eye_shadow_items},
    {&Screen::eye_brow_open, &Screen::eye_brow_items},
    {&Screen::lips_open, &Screen::lips_items},
    {&Screen::blush_open, &Screen::blush_items},
}};

constexpr double kLockSeconds = 1.0;
// Every burst goes off here, whatever was applied, above every sprite and under the panel.
constexpr engine::Vec2 kBurstAt{358, 560};
constexpr int kBurstZ = 5;

}  // namespace

std::vector<std::string> Makeup_screen_playarea::shownImages() {
  std::vector<std::string> files;
  // Walks kRows, not just kHeadRows, so the item pictures are included. It reads the table alone
  // and needs no screen to exist.
  for (const auto& row : makeup::kRows) layout::addImage(files, row.image);
  return files;
}

bool Makeup_screen_playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  add_settings_panel(makeup_setting);
  read_window_size();
  // The window size is read first because create_sprites passes scale_x and scale_y to the panel.
  // The touch listener comes last because onTouchBegan dereferences the sprites without a null
  // check.
  create_sprites();
  register_touch_listener();
  return true;
}

void Makeup_screen_playarea::create_sprites() {
  for (std::size_t i = 0; i < makeup::kHeadRows.size(); ++i) {
    this->*kHeadMembers[i] = add_row(makeup::kHeadRows[i]);
  }
  // The panel receives the address of page_index, so the page number it works with is this
  // screen's own field.
  panel.setup(makeup::kPanelTable, makeup::kPanelRows, scale_x, scale_y, &page_index);
  panel.bind_arrows(item_panel, next_button, back_button);
  // The looks an open category can apply decode while the player looks at its items.
  panel.on_open([](std::size_t c) {
    const makeup::Category& category = makeup::kCategories[c];
    for (int k = 1; k <= category.count; ++k) {
      engine::Director::instance().textureCache().prefetch(layout::numbered(category.look_pattern, k));
    }
  });
  for (std::size_t c = 0; c < makeup::kCategories.size(); ++c) {
    const makeup::Category& category = makeup::kCategories[c];
    Items& items = this->*kCategoryMembers[c].items;
    // Each item is made far away first and parked at its start y once its category is complete.
    for (int k = 1; k <= category.count; ++k) {
      // Items count from 1, so entry 0 keeps its null and loops over the items must start at 1.
      items[std::size_t(k)] = add_row(makeup::kRows[makeup::item_row(c, k)]);
      items[std::size_t(k)]->setPosition(makeup::kItemMadeAt.x, makeup::kItemMadeAt.y);
    }
    for (int k = 1; k <= category.count; ++k) {
      items[std::size_t(k)]->setPosition(place_of(makeup::kRows[makeup::item_row(c, k)]));
    }
    // bind_category takes an array of Node pointers, and an array of Sprite pointers cannot stand
    // in for one, so the entries are converted one by one. Entry 0 stays null here too.
    std::array<engine::Node*, makeup::kMaxItems + 1> nodes{};
    std::copy(items.begin(), items.end(), nodes.begin());
    panel.bind_category(c, sprite(category.button), &(this->*kCategoryMembers[c].flag), nodes.data());
  }
  level_button = add_row(makeup::kLevelButtonRow);
}

// Finds the row by comparing names and returns the member at the same index, or null for an
// unknown name. lay_out and apply use the result at once, so a name in their tables has to match a
// head row exactly.
engine::Sprite* Makeup_screen_playarea::sprite(const char* member) const {
  for (std::size_t i = 0; i < makeup::kHeadRows.size(); ++i) {
    if (std::strcmp(makeup::kHeadRows[i].member, member) == 0) return this->*kHeadMembers[i];
  }
  return nullptr;
}

void Makeup_screen_playarea::lay_out(std::span<const makeup::Place> places) {
  for (const makeup::Place& place : places) {
    sprite(place.member)->setPosition(at(place.at.x, place.at.y));
  }
}

// The tests are not exclusive: a touch that hits one target still runs through those below it.
// lay_out moves sprites immediately, so later tests see them in their new places.
bool Makeup_screen_playarea::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 p = touch.getLocation();
  if (hit(strip_next_button, p)) {
    play_sound_effect("click.mp3");
    lay_out(makeup::kStripFaceB);
  }
  if (hit(strip_back_button, p)) {
    play_sound_effect("click.mp3");
    lay_out(makeup::kStripFaceA);
  }
  if (hit(level_button, p)) {
    leave_with_page_turn();
  }
  panel.next_rule(p);
  panel.back_rule(p);
  panel.open_rules(p, [this] { lock_input(&Makeup_screen_playarea::set_touch_enable, kLockSeconds); });
  for (std::size_t c = 0; c < makeup::kCategories.size(); ++c) {
    const Items& items = this->*kCategoryMembers[c].items;
    for (int k = 1; k <= makeup::kCategories[c].count; ++k) {
      // No open flag is consulted. Whether an item can be tapped depends on where it stands, so a
      // closed category's items must be parked out of reach.
      if (hit(items[std::size_t(k)], p)) apply(c, k);
    }
  }
  return true;
}

void Makeup_screen_playarea::apply(std::size_t c, int k) {
  pace_full_screen_ad();
  play_sound_effect("texture_change.mp3");
  makeup::apply_look(*sprite(makeup::kCategories[c].layer), makeup::kCategories[c], k);
  // finel_particle ignores its argument, so the burst starts within this call and not 0.1 seconds
  // later.
  finel_particle(0.1f);
}

void Makeup_screen_playarea::finel_particle(float) {
  cheers.finel_particle(*this, &Makeup_screen_playarea::set_touch_enable, at(kBurstAt.x, kBurstAt.y), kBurstZ, burst);
}

void Makeup_screen_playarea::set_touch_enable(float) { unlock_input(); }
