// The dress-up screen as plain data: the figure and its six worn-item layers, the category
// buttons and where they slide to, the item panel with its two arrows, the six item categories
// (patterns, counts, scales, start places in the parking column) and the camera button.
//
// No engine types: the art generator reads these rows to place what it draws.
// Units: design points of the 768 x 1024 canvas unless a row is raw; seconds for durations.
#pragma once

#include <array>

#include "game/common/NodeTable.hpp"

namespace dressup {

using layout::NodeRow;
using layout::Point;
using layout::Start;

// The figure, in creation order (the drawing order among equal z). The six layers at the end are
// the ones item application re-dresses.
inline constexpr std::array<NodeRow, 16> kFigure{{
    {"background", "dress_up_bg.png", {384, 512}},
    {"body", "full_body.png", {384, 530}},
    {"left_eye_white", "left_white_dress_up.png", {331, 914}},
    {"right_eye_white", "right_white_dressup.png", {377, 914}},
    {"left_lens", "left_lenas_dress_up.png", {330, 914}, {0.95f, 0.95f}},
    {"right_lens", "right_lens_dressup.png", {378, 914}, {0.95f, 0.95f}},
    // Created hidden and never shown: the face reads with one lash only.
    {"left_lash", "left_lash_dress_up.png", {357.043854f, 859.412964f}, {1, 1}, 0, Start::Hidden},
    {"right_lash", "right_lash_dressup.png", {402.968414f, 859.412964f}},
    {"eyebrows", "eye_brow_use_10.png", {354, 926}, {0.22f, 0.22f}},
    {"lips", "lips_dressup.png", {357, 873}},
    {"shoes_layer", "shoes_use_1.png", {374, 127}},
    {"dress_layer", "dress_use_3.png", {401, 443}, {1, 1}, 5},
    {"necklace_layer", "neckles_use_1.png", {353, 819}, {1, 1}, 5},
    {"earring_layer", "earing_use_1.png", {355, 871}, {1, 1}, 6},
    {"hair_layer", "hair_use_5.png", {346.06192f, 870.411316f}, {1, 1}, 6},
    {"flower_layer", "flower_use_3.png", {531, 797}, {1, 1}, 51},
}};

// The category buttons, in creation order (flower, dress, earring, hair, necklace, shoes). Each
// starts at x kButtonStartX at its start y and slides to its resting place.
struct CategoryButton {
  const char* member;
  const char* image;
  float start_y;
  Point rest;
};

inline constexpr float kButtonStartX = -1500.0f;
inline constexpr float kButtonSlideSeconds = 0.5f;

inline constexpr std::array<CategoryButton, 6> kCategoryButtons{{
    {"flower_button", "flower_button.png", 900, {70, 300}},
    {"dress_button", "dress_button.png", 750, {70, 820}},
    {"earring_button", "earring_button.png", 600, {70, 690}},
    {"hair_button", "hair_button.png", 470, {70, 560}},
    {"necklace_button", "neckles_button.png", 340, {70, 430}},
    {"shoes_button", "shoes_button.png", 80, {70, 170}},
}};

// Off-screen until a category opens.
inline constexpr NodeRow kItemPanel{"item_panel", "dress_up_panal.png", {1500, 520}, {1.1f, 1.2f}};
inline constexpr NodeRow kNextButton{"next_button", "dress_up_next_button.png", {1500, 150}};
inline constexpr NodeRow kBackButton{"back_button", "dress_up_back_button.png", {1500, 905}};

// Where shown items stand, and the off-screen column where hidden ones wait.
inline constexpr float kItemColumnX = 715.0f;
inline constexpr float kParkingColumnX = 1500.0f;

// One wardrobe: its item sprites (array `array`, items 1..count from `pattern`, scaled by k) and
// the body layer whose picture a tapped item i swaps for `look` with i.
struct ItemCategory {
  const char* name;
  const char* array;
  const char* pattern;
  int count;
  float k;
  std::array<float, 10> start_y;  // in the parking column, items 1..count
  const char* layer;              // member of the layer in kFigure
  const char* look;
};

inline constexpr std::array<float, 10> kTenItemStartY{780, 680, 580, 480, 380, 280, 780, 680, 580, 480};

// In creation order, which is also the order the touch rules test their items in.
inline constexpr std::array<ItemCategory, 6> kItemCategories{{
    {"flower", "flower_items", "flower_panel_%d.png", 8, 1.0f, {810, 710, 610, 510, 810, 710, 610, 510},
     "flower_layer", "flower_use_%d.png"},
    {"hair", "hair_items", "hair_panel_%d.png", 10, 0.9f, {770, 605, 580, 480, 380, 280, 780, 680, 580, 480},
     "hair_layer", "hair_use_%d.png"},
    {"dress", "dress_items", "panel_dress_%d.png", 10, 0.8f, kTenItemStartY, "dress_layer", "dress_use_%d.png"},
    {"earring", "earring_items", "panel_earing_%d.png", 10, 1.0f, kTenItemStartY, "earring_layer",
     "earing_use_%d.png"},
    {"necklace", "necklace_items", "neckles_panal_%d.png", 10, 1.0f, kTenItemStartY, "necklace_layer",
     "neckles_use_%d.png"},
    {"shoes", "shoes_items", "shoes_panal_%d.png", 10, 1.0f, kTenItemStartY, "shoes_layer", "shoes_use_%d.png"},
}};

// Holds the completion popup; starts at scale 0 above everything.
inline constexpr int kPopupLayerZ = 10000;

inline constexpr NodeRow kCameraButton{"camera_button", "Camera-Button.png", {710, 960}};

}  // namespace dressup
