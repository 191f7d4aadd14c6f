// The six category buttons of the dress-up column: a rounded, glossy game button in the
// category's colour carrying one of the category's own items as its picture.
#include "Dressup.hpp"

namespace assetgen::dressup {

namespace {

constexpr int kButtonSize = 108;  // column slots are 130 points apart

void button(cairo_t* cr, Rgb base, const ItemDraw& item) {
  draw::glossyRoundedButton(cr, 2, 2, kButtonSize - 12, kButtonSize - 12, 24, base);
  fitItem(cr, 16, 14, kButtonSize - 40, kButtonSize - 40, item);
}

}  // namespace

void registerButtons(Registry& r) {
  struct Entry {
    const char* name;
    Rgb base;
    ItemDraw item;
  };
  const Entry entries[] = {
      {"flower_button.png", style::kMint, flowerItem(3)},
      {"dress_button.png", style::kPink, dressItem(2)},
      {"earring_button.png", style::kPeach, earringItem(3)},
      {"hair_button.png", style::kLilac, hairItem(5)},
      {"neckles_button.png", style::kSky, necklaceItem(1)},
      {"shoes_button.png", style::kLemon, shoesItem(2)},
  };
  for (const Entry& e : entries) {
    r.image(e.name, kButtonSize, kButtonSize, [base = e.base, item = e.item](cairo_t* cr, int, int) { button(cr, base, item); });
  }
}

}  // namespace assetgen::dressup
