/*
 * Fetches the look before touching the layer, so a failed load changes nothing, then swaps and
 * shows in the order the category's reveal asks for.
 */
#include "game/makeup/FaceLooks.hpp"

#include "engine/app/Director.hpp"
#include "engine/scene/Sprite.hpp"

namespace makeup {

bool apply_look(engine::Sprite& layer, const Category& c, int k) {
  auto look = engine::Director::instance().textureCache().get(layout::numbered(c.look_pattern, k));
  if (!look) {
    return false;
  }
  switch (c.reveal) {
    case Reveal::ShowThenSwap:
      layer.setVisible(true);
      layer.setTexture(std::move(look));
      break;
    case Reveal::SwapThenShow:
      layer.setTexture(std::move(look));
      layer.setVisible(true);
      break;
    case Reveal::SwapOnly:
      // The eye lash and lips layers use this case; their rows do not start hidden.
      layer.setTexture(std::move(look));
      break;
  }
  return true;
}

}  // namespace makeup
