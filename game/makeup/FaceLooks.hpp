// Painting the face: a category's face layer takes the look of one of its items.
#pragma once

#include "game/makeup/MakeupLayout.hpp"

namespace engine {
class Sprite;
}

namespace makeup {

// Gives the layer item k's look of category c, taken from the texture cache (loaded there on first
// use), and shows the layer in the order the category's reveal says. The layer keeps its position,
// scale, drawing order and drawn rectangle. A look that cannot be loaded (the cache logs it) leaves
// the layer as it was, picture and visibility; returns whether the look was applied.
bool apply_look(engine::Sprite& layer, const Category& c, int k);

}  // namespace makeup
