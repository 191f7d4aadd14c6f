// Pieces shared by the interface and scenery drawings: pictogram shapes for the buttons and the
// spa tools, drawn at any place and size so that a tool in the hand and its icon on the tool
// panel are the same picture. Units are canvas pixels; (cx, cy) is a centre, s a size in pixels.
#pragma once

#include <cairo.h>

#include <functional>

#include "Draw.hpp"

namespace assetgen::ui {

// Stroke the path that `path` builds as a white line with a dark rim (for pictogram lines).
void strokePictogram(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width);

// Pictogram paths (fill them with draw::pictogram).
void playTrianglePath(cairo_t* cr, double cx, double cy, double s);
void housePath(cairo_t* cr, double cx, double cy, double s);
void gearPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int teeth,
              double holeR);
void speakerPath(cairo_t* cr, double cx, double cy, double s);
void videoCameraPath(cairo_t* cr, double cx, double cy, double s);
void cameraPath(cairo_t* cr, double cx, double cy, double s);
void crossPath(cairo_t* cr, double cx, double cy, double s, double thickness);
void gridPath(cairo_t* cr, double cx, double cy, double s);
// A fat arrow pointing right (angle 0), rotated by `angle` about its centre.
void arrowPath(cairo_t* cr, double cx, double cy, double s, double angle);

// Sparkle: a four-pointed twinkle in white with a soft glow.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);

// The spa tools, drawn centred on (cx, cy) and fitted into a box of `size` pixels. They are used
// both for the tool held in the hand and, smaller, for its icon on the tool panel.
void drawSponge(cairo_t* cr, double cx, double cy, double size);
void drawSoapBar(cairo_t* cr, double cx, double cy, double size);
void drawShower(cairo_t* cr, double cx, double cy, double size);
void drawTowel(cairo_t* cr, double cx, double cy, double size);
void drawEyeTool(cairo_t* cr, double cx, double cy, double size);
void drawPimpleTool(cairo_t* cr, double cx, double cy, double size);
void drawTweezers(cairo_t* cr, double cx, double cy, double size, bool closed);
void drawSteamer(cairo_t* cr, double cx, double cy, double size);
void drawCucumber(cairo_t* cr, double cx, double cy, double size);
void drawCreamJar(cairo_t* cr, double cx, double cy, double size, style::Rgb cream);
void drawSpatula(cairo_t* cr, double cx, double cy, double size, style::Rgb cream);
void drawPowderBrush(cairo_t* cr, double cx, double cy, double size);
void drawWand(cairo_t* cr, double cx, double cy, double size);

}  // namespace assetgen::ui
