/*
 * Builds the dress-up screen from the layout rows and turns touches into changes of the worn
 * layers. init creates the nodes, then binds each category's button, open flag and items to
 * wardrobe_panel, which runs the open, next and back rules. A touch on an item goes through
 * item_rules to apply, which swaps the layer's picture and hands the layer's place to the
 * celebration. One index c stands for the same category in kItemCategories, kWardrobeMembers and
 * kWardrobes, so the three must keep one order.
 */
#include "game/dressup/Dressup_playarea.hpp"

#include <array>
#include <string>

#include "engine/actions/Actions.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Layer.hpp"
#include "game/app/GlobalState.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/common/AdPacing.hpp"
#include "game/dressup/DressupLayout.hpp"
#include "game/dressup/DressupPanel.hpp"
#include "game/panels/Setting_Playarea.hpp"

using namespace engine::actions;
using D = Dressup_playarea;

namespace {

// The members that keep the figure's nodes, row for row of dressup::kFigure.
constexpr std::array<engine::Sprite* D::*, dressup::kFigure.size()> kFigureMembers{
    &D::background, &D::body,       &D::left_eye_white, &D::right_eye_white, &D::left_lens,      &D::right_lens,
    &D::left_lash,  &D::right_lash, &D::eyebrows,       &D::lips,            &D::shoes_layer,    &D::dress_layer,
    &D::necklace_layer, &D::earring_layer, &D::hair_layer, &D::flower_layer,
};

// The members of the buttons, row for row of dressup::kCategoryButtons (their creation order).
constexpr std::array<engine::Sprite* D::*, dressup::kCategoryButtons.size()> kButtonMembers{
    &D::flower_button, &D::dress_button, &D::earring_button, &D::hair_button, &D::necklace_button, &D::shoes_button,
};

// What each wardrobe of dressup::kItemCategories is made of on this screen, in the same order.
struct WardrobeMembers {
  int D::*open_flag;
  engine::Sprite* D::*button;
  D::Items D::*items;
  engine::Sprite* D::*layer;
};

// The order is the layout's category order, not that of the buttons: hair is row 1 and dress row 2
// here, while dress_button is created before hair_button.
constexpr std::array<WardrobeMembers, dressup::kItemCategories.size()> kWardrobeMembers{{
    {&D::flower_open, &D::flower_button, &D::flower_items, &D::flower_layer},
    {&D::hair_open, &D::hair_button, &D::hair_items, &D::hair_layer},
    {&D::dress_open, &D::dress_button, &D::dress_items, &D::dress_layer},
    {&D::earring_open, &D::earring_button, &D::earring_items, &D::earring_layer},
    {&D::necklace_open, &D::necklace_button, &D::necklace_items, &D::necklace_layer},
    {&D::shoes_open, &D::shoes_button, &D::shoes_items, &D::shoes_layer},
}};

constexpr std::size_t kHair = 1;
constexpr std::size_t kDress = 2;
// apply compares its category index with these two, so a reordered kItemCategories stops the build
// here instead of giving the special cases to another wardrobe.
static_assert(std::string_view(dressup::kItemCategories[kHair].name) == "hair");
static_assert(std::string_view(dressup::kItemCategories[kDress].name) == "dress");

// Dress item 1 takes the dress layer here, without the layout factors, for the rest of the visit.
constexpr engine::Vec2 kDressItem1Place{400, 451};
// One below the flower layer's z of 51, and above the 5 and 6 of the dress, necklace, earring and
// hair layers.
constexpr int kBurstZ = 50;

}  // namespace

std::vector<std::string> Dressup_playarea::shownImages() {
  using namespace dressup;
  std::vector<std::string> files = {kItemPanel.image, kNextButton.image, kBackButton.image, kCameraButton.image};
  // Of the worn looks only those the figure starts with are listed, through its rows; the rest are
  // prefetched when their category opens.
  for (const auto& row : kFigure) layout::addImage(files, row.image);
  for (const auto& b : kCategoryButtons) files.emplace_back(b.image);
  for (const auto& c : kItemCategories) layout::addNumbered(files, c.pattern, c.count);
  return files;
}

bool Dressup_playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  setKeypadEnabled(true);
  add_settings_panel(dressup_setting);
  read_window_size();
  create_figure();
  create_category_buttons();
  item_panel = add_row(dressup::kItemPanel);
  next_button = add_row(dressup::kNextButton);
  back_button = add_row(dressup::kBackButton);
  create_items();
  auto popup = std::make_unique<engine::Layer>();
  popup->init();
  popup->setName("popup_layer");
  popup->setScale(0);
  popup_layer = addChild(std::move(popup), dressup::kPopupLayerZ);
  camera_button = add_row(dressup::kCameraButton);
  ask_ahead_for_popup();

  wardrobe_panel.setup(dressup::kPanel, dressup::kWardrobes, scale_x, scale_y, &page_index);
  wardrobe_panel.bind_arrows(item_panel, next_button, back_button);
  // The looks an open wardrobe can apply decode while the player looks at its items.
  wardrobe_panel.on_open([](std::size_t c) {
    const dressup::ItemCategory& category = dressup::kItemCategories[c];
    for (int i = 1; i <= category.count; ++i) {
      engine::Director::instance().textureCache().prefetch(layout::numbered(category.look, i));
    }
  });
  for (std::size_t c = 0; c < kWardrobeMembers.size(); ++c) {
    const WardrobeMembers& m = kWardrobeMembers[c];
    // An array of Sprite pointers does not convert to one of Node pointers, so the copy converts
    // them one by one. Entry 0 stays null because items count from 1, and so do the flowers'
    // entries after 8.
    std::array<engine::Node*, item_panel::kMaxItems + 1> items{};
    std::copy(std::begin(this->*m.items), std::end(this->*m.items), items.begin());
    wardrobe_panel.bind_category(c, this->*m.button, &(this->*m.open_flag), items.data());
  }
  // Comes last because a touch reads camera_button and every item pointer and runs the panel's
  // rules, so all of them must be set up first.
  register_touch_listener();
  return true;
}

void Dressup_playarea::create_figure() {
  for (std::size_t r = 0; r < dressup::kFigure.size(); ++r) {
    this->*kFigureMembers[r] = add_row(dressup::kFigure[r]);
  }
}

void Dressup_playarea::create_category_buttons() {
  for (std::size_t b = 0; b < dressup::kCategoryButtons.size(); ++b) {
    const dressup::CategoryButton& button = dressup::kCategoryButtons[b];
    engine::Sprite* sprite = add_row({button.member, button.image, {dressup::kButtonStartX, button.start_y}});
    // The flower button, for example, goes from (-1500, 900) to (70, 300), so its height changes
    // during the slide too.
    sprite->runAction(moveTo(dressup::kButtonSlideSeconds, at(button.rest.x, button.rest.y)));
    this->*kButtonMembers[b] = sprite;
  }
}

void Dressup_playarea::create_items() {
  for (std::size_t c = 0; c < dressup::kItemCategories.size(); ++c) {
    const dressup::ItemCategory& category = dressup::kItemCategories[c];
    D::Items& items = this->*kWardrobeMembers[c].items;
    for (int i = 1; i <= category.count; ++i) {
      const std::string image = layout::numbered(category.pattern, i);
      const std::string name = std::string(category.array) + "_" + std::to_string(i);
      // The row points into image, which must therefore live until add_row returns. Items count
      // from 1 but start_y from 0: hair item 2 is named "hair_items_2" and waits at (1500, 605) at
      // scale 0.9.
      const layout::NodeRow row{category.array, image.c_str(), {dressup::kParkingColumnX, category.start_y[std::size_t(i - 1)]},
                                {category.k, category.k}};
      items[i] = add_row(row, name.c_str());
    }
  }
}

bool Dressup_playarea::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 point = touch.getLocation();
  if (camera_button->boundingBox().containsPoint(point)) {
    camera_rule();
  }
  wardrobe_panel.next_rule(point);
  wardrobe_panel.back_rule(point);
  wardrobe_panel.open_rules(point, [this] { lock_input(&Dressup_playarea::set_touch_enable, item_panel::kLockSeconds); });
  // Runs even when an earlier rule has already answered this touch, and tests the items' boxes as
  // the panel rules have left them.
  item_rules(point);
  return true;
}

void Dressup_playarea::item_rules(engine::Vec2 point) {
  for (std::size_t c = 0; c < kWardrobeMembers.size(); ++c) {
    const D::Items& items = this->*kWardrobeMembers[c].items;
    for (int i = 1; i <= dressup::kItemCategories[c].count; ++i) {
      // The open flags are not consulted: items that are not shown wait at x 1500 or further
      // right, outside the 768-wide canvas. Nor does the loop stop at a hit, so where two boxes of
      // one category overlap, the higher item is applied last and its look stays.
      if (items[i]->boundingBox().containsPoint(point)) {
        apply(c, i);
      }
    }
  }
}

void Dressup_playarea::apply(std::size_t c, int i) {
  const dressup::ItemCategory& category = dressup::kItemCategories[c];
  engine::Sprite* layer = this->*kWardrobeMembers[c].layer;
  pace_full_screen_ad();
  // The burst goes where the layer is before this application moves it.
  burst_x = static_cast<int>(layer->position().x);
  burst_y = static_cast<int>(layer->position().y);
  play_sound_effect("texture_change.mp3");
  if (c == kHair) {
    // The tapped item in the panel pulses, not the hair on the figure. With window factors 1.0 and
    // 1.2 the mean is 1.1, so it shrinks to 0.55 and grows to 1.1, 0.2 seconds each way.
    const float half = (scale_x + scale_y) / 2;
    (this->*kWardrobeMembers[c].items)[i]->runAction(sequence(scaleTo(0.2, half / 2), scaleTo(0.2, half)));
  }
  // The layer keeps the drawn rectangle of its first picture; the pictures of one category
  // share one canvas size.
  const std::string look = layout::numbered(category.look, i);
  if (auto texture = engine::Director::instance().textureCache().get(look)) {
    layer->setTexture(std::move(texture));
  } else {
    engine::log("dress-up: %s could not be loaded; %s keeps %s", look.c_str(), category.layer,
                layer->contentDescription().c_str());
  }
  // The burst place was read above, so the first tap on this dress still bursts at the old place;
  // later dress taps burst at (400, 451).
  if (c == kDress && i == 1) {
    dress_layer->setPosition(kDressItem1Place);
  }
  // The parameter is ignored: this is a direct call within the touch, not one delayed by 0.1
  // seconds.
  finel_particle(0.1f);
}

void Dressup_playarea::finel_particle(float) {
  // burst_x and burst_y come from the layer's own position and are already raw, so no window
  // factor is applied to them here.
  celebration.finel_particle(*this, &Dressup_playarea::set_touch_enable,
                             {static_cast<float>(burst_x), static_cast<float>(burst_y)}, kBurstZ, burst);
}

// Also the callback given to lock_input when a category opens, so it ends that lock.
void Dressup_playarea::set_touch_enable(float) { unlock_input(); }
