// One look for the whole game: flat vector cartoon, soft pastel palette, clean dark outlines,
// light from the top left. Every drawing of the generator takes its colours and strokes from here.
#pragma once

#include <cairo.h>

namespace assetgen::style {

struct Rgb {
  double r, g, b;
};

// Outlines: a warm dark plum rather than black, so pastel fills stay soft.
inline constexpr Rgb kOutline{0.24, 0.15, 0.22};
inline constexpr double kOutlineWidth = 3.0;       // at icon and button size
inline constexpr double kFineOutlineWidth = 1.5;   // small face details

// Pastel palette.
inline constexpr Rgb kPink{0.98, 0.71, 0.80};
inline constexpr Rgb kRose{0.93, 0.45, 0.62};
inline constexpr Rgb kLilac{0.78, 0.70, 0.93};
inline constexpr Rgb kMint{0.66, 0.90, 0.80};
inline constexpr Rgb kSky{0.67, 0.84, 0.97};
inline constexpr Rgb kLemon{0.99, 0.93, 0.60};
inline constexpr Rgb kPeach{0.99, 0.80, 0.66};
inline constexpr Rgb kCream{1.00, 0.97, 0.90};
inline constexpr Rgb kWhite{1.00, 1.00, 1.00};

// The girl.
inline constexpr Rgb kSkin{1.00, 0.86, 0.76};
inline constexpr Rgb kSkinShade{0.96, 0.74, 0.64};
inline constexpr Rgb kHair{0.45, 0.27, 0.20};
inline constexpr Rgb kLips{0.91, 0.47, 0.55};

// Interface: button bodies a little deeper than the pastels, so white pictograms read on them.
inline constexpr Rgb kButtonPink{0.96, 0.52, 0.70};
inline constexpr Rgb kButtonBlue{0.45, 0.70, 0.95};
inline constexpr Rgb kButtonGreen{0.48, 0.82, 0.55};
inline constexpr Rgb kButtonPurple{0.70, 0.55, 0.92};
inline constexpr Rgb kButtonOrange{0.99, 0.68, 0.35};
inline constexpr Rgb kButtonRed{0.95, 0.42, 0.45};
inline constexpr Rgb kButtonTeal{0.38, 0.80, 0.80};

// Scenery.
inline constexpr Rgb kSkyTop{0.55, 0.78, 0.98};
inline constexpr Rgb kSkyBottom{0.86, 0.94, 1.00};
inline constexpr Rgb kGrass{0.60, 0.85, 0.50};
inline constexpr Rgb kGrassDark{0.42, 0.72, 0.40};
inline constexpr Rgb kLeaf{0.45, 0.78, 0.45};
inline constexpr Rgb kBark{0.62, 0.42, 0.30};
inline constexpr Rgb kWood{0.86, 0.66, 0.47};
inline constexpr Rgb kGold{0.98, 0.80, 0.35};
inline constexpr Rgb kRoseGold{0.93, 0.74, 0.70};
inline constexpr Rgb kMetal{0.80, 0.83, 0.88};

// Light comes from the top left: highlights sit up-left, shadows fall down-right.
inline constexpr double kLightDx = -1.0;
inline constexpr double kLightDy = -1.0;
inline constexpr double kShadowOffset = 4.0;      // drop shadow of buttons, down-right
inline constexpr double kShadowAlpha = 0.25;

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

inline void outline(cairo_t* cr, double width = kOutlineWidth) {
  setColor(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace assetgen::style
