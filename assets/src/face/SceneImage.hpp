// Registers an image whose drawing is given in scene coordinates: the function draws the content
// where it belongs on the 768 x 1024 canvas, and the placement turns that into the image.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "../Registry.hpp"
#include "FaceGeometry.hpp"
#include "game/common/NodeTable.hpp"

namespace assetgen::face {

inline void sceneImage(Registry& registry, std::string name, const Placement& placement,
                       std::function<void(cairo_t*)> draw) {
  registry.image(std::move(name), placement.w, placement.h,
                 [placement, draw = std::move(draw)](cairo_t* cr, int, int) {
                   cairo_save(cr);
                   useSceneCoordinates(cr, placement);
                   draw(cr);
                   cairo_restore(cr);
                 });
}

}  // namespace assetgen::face
