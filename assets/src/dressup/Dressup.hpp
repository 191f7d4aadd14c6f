// The dress-up generator's pieces: each source file of this folder adds one group of images.
#pragma once

#include <cstddef>
#include <string_view>

#include "Figure.hpp"
#include "Registry.hpp"

namespace assetgen::dressup {

void registerBody(Registry& registry);        // full figure and face parts
void registerDresses(Registry& registry);     // worn dresses and their icons
void registerHair(Registry& registry);        // hair styles
void registerFlowers(Registry& registry);     // hair flowers
void registerJewellery(Registry& registry);   // necklaces and earrings
void registerShoes(Registry& registry);       // shoes
void registerButtons(Registry& registry);     // the six category buttons

// Each item as the one drawing that makes its worn look's shape and its icon (numbers from 1).
ItemDraw dressItem(int i);
ItemDraw hairItem(int i);
ItemDraw flowerItem(int i);
ItemDraw necklaceItem(int i);
ItemDraw earringItem(int i);
ItemDraw shoesItem(int i);

// Canvas sizes shared by every image of one family (a layer keeps its first picture's size).
inline constexpr int kIconW = 96, kIconH = 96;
inline constexpr int kHairIconW = 100, kHairIconH = 100;
inline constexpr int kDressIconW = 110, kDressIconH = 136;

// One wardrobe of the dress-up's table, by its name there ("flower", "hair", ...).
constexpr const ::dressup::ItemCategory& wardrobe(std::string_view name) {
  return entryOf(::dressup::kItemCategories, &::dressup::ItemCategory::name, name);
}

// How many items a wardrobe has, to check the drawings against.
constexpr std::size_t itemCount(std::string_view name) { return static_cast<std::size_t>(wardrobe(name).count); }

struct Canvas {
  int w, h;
};

// Registers every item of a wardrobe under the table's names: its worn look, drawn for the place
// `placeOfLook` gives it, and its panel icon on a tile of `tile`.
void registerWardrobe(Registry& registry, std::string_view name, Canvas look, Canvas icon, Rgb tile,
                      ItemDraw (*item)(int), LayerPlace (*placeOfLook)(int));

}  // namespace assetgen::dressup
