// The small images particles are drawn with. They are white to light grey with soft alpha, so
// that a particle file's start and finish colours tint them; shading keeps the game's light from
// the top left. Each draws into a transparent square canvas of any size.
#pragma once

#include <cairo.h>

namespace assetgen::particles {

void drawHeart(cairo_t* cr, int width, int height);
void drawStar(cairo_t* cr, int width, int height);
void drawSparkle(cairo_t* cr, int width, int height);   // a glow with four thin rays
void drawDroplet(cairo_t* cr, int width, int height);   // a soft round water drop
void drawPuff(cairo_t* cr, int width, int height);      // a soft cloud of vapour or dust
void drawConfetti(cairo_t* cr, int width, int height);  // a small paper strip

}  // namespace assetgen::particles
