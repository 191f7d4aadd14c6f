// Building blocks for garments that follow the girl's body: a dress outline from a top edge,
// the torso's sides and a skirt profile; sleeves cut to the arms; straps; folds and sparkles.
// Figure coordinates (y down), see Figure.hpp.
#pragma once

#include "Figure.hpp"

#include <cstdint>
#include <functional>

namespace assetgen::dressup {

struct DressForm {
  double sideY = 236;                              // where the top edge meets the body's sides
  std::function<double(double u)> top;             // top edge y across the bodice, u in [-1, 1]
  double waistY = kWaistY;
  double hemY = 600;
  std::function<double(double y)> skirt;           // half width of the skirt at y >= waistY
  std::function<double(double u)> hem = nullptr;   // hem offset from hemY, u in [-1, 1]
  double grow = 2.5;                               // how far the cloth stands off the skin
};

// The whole dress outline as the current path.
void dressPath(cairo_t* cr, const DressForm& form);

// Half width of the bodice top at the form's side height.
double bodiceHalfWidth(const DressForm& form);

// A skirt that flares from the waist over the hips to `hemW` at the hem; `bell` > 1 swells the
// upper skirt (ball gowns), < 1 keeps it close to the legs longer (mermaid-like).
std::function<double(double)> flare(double waistY, double hemY, double hemW, double bell = 1.0);

// Cloth following the arm between two heights (sleeves), filled, outlined.
void sleeve(cairo_t* cr, int side, double fromY, double toY, Rgb color, double line);

// A strap from the bodice top at (x, y) over the shoulder to the back.
void strap(cairo_t* cr, double x, double y, double shoulderX, Rgb color, double width, double line);

// Soft fold lines fanning down a skirt.
void folds(cairo_t* cr, const DressForm& form, int count, Rgb color, double fromY = -1);

// Little four-pointed twinkles scattered by a fixed seed inside the current clip.
void sparkles(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb color,
              double size, std::uint32_t seed);

// Fixed-seed pseudo random numbers in [0, 1), so every run draws the same picture.
struct Dice {
  std::uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
  }
};

// Fills the form with a lit gradient, runs `inside` clipped to the form, then outlines it.
// When worn, the arms are cut out so the hands stay in front of wide skirts.
void drawForm(cairo_t* cr, const DressForm& form, Rgb color, const Pen& pen,
              const std::function<void()>& inside = nullptr);

}  // namespace assetgen::dressup
