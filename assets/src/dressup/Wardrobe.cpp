/*
 * Registers two pictures for each item of a wardrobe category, numbered from 1: the worn look,
 * drawn after placeLayer has set its place, and the icon on a coloured tile. The item function
 * supplies the drawing for both.
 */
#include "Dressup.hpp"

#include "game/common/NodeTable.hpp"

namespace assetgen::dressup {

void registerWardrobe(Registry& registry, std::string_view name, Canvas look, Canvas icon, Rgb tile,
                      ItemDraw (*item)(int), LayerPlace (*placeOfLook)(int)) {
  const ::dressup::ItemCategory& category = wardrobe(name);
  for (int i = 1; i <= category.count; ++i) {
    const LayerPlace place = placeOfLook(i);
    // The captures are copies because `place` and `i` end with the loop pass.
    registry.image(layout::numbered(category.look, i), look.w, look.h, [item, place, i](cairo_t* cr, int w, int h) {
      placeLayer(cr, w, h, place);
      item(i)(cr, Pen{});
    });
    registry.image(layout::numbered(category.pattern, i), icon.w, icon.h,
                   [item, tile, i](cairo_t* cr, int w, int h) { drawItemIcon(cr, w, h, tile, item(i)); });
  }
}

}  // namespace assetgen::dressup
