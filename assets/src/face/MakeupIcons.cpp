// The makeup screen's item icons (one per look, in the item column) and its six category
// buttons (on the tool strip). Icons are 100 x 100 and shown at 0.8, so they sit well inside
// the column's 115-point slots; each shows what it applies: the iris, the lashes, the shadow
// palette, the brow, the lipstick or the blush compact of its look. Drawn y down, as icons are.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>

#include "FaceParts.hpp"
#include "SceneImage.hpp"

namespace assetgen::face {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kIcon = 100;
constexpr int kButton = 140;
constexpr Rgb kGold = rgb255(240, 196, 110);
constexpr Rgb kCase = rgb255(250, 236, 242);

// Draws a face part in scene units (y up) on an icon: a virtual eye sits at (cx, cy), scaled by k.
void atVirtualEye(cairo_t* cr, double cx, double cy, double k, double side,
                  const std::function<void(const Eye&)>& draw) {
  // The save and restore pair confines the flipped, scaled axes to this one call, so the caller
  // goes on in icon coordinates afterwards.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The negative y scale turns the parts' y up into the icon's y down. A point 10 units above the
  // eye at k = 0.68 lands 6.8 units above cy. Line widths set inside the callback scale by k too.
  cairo_scale(cr, k, -k);
  // The eye is a temporary that lives only for this call, so the callback must not keep a
  // reference to it.
  draw(Eye{{0, 0}, side});
  cairo_restore(cr);
}

// The soft tile every item stands on, tinted per category.
void itemTile(cairo_t* cr, Rgb tint) {
  // The tile covers 5 to 91 on both axes, so its centre is 48 and not the canvas centre of 50.
  // Artwork meant to look centred is placed around 48.
  draw::glossyRoundedButton(cr, 5, 5, 86, 86, 24, lighter(tint, 0.35));
}

void drawOpenEye(cairo_t* cr, double cx, double cy, double k, const LensStyle& lens,
                 const LashStyle& lashes) {
  // Painted back to front: the iris covers part of the white, and the lashes and lid line go over
  // both.
  atVirtualEye(cr, cx, cy, k, 1.0, [&](const Eye& eye) {
    drawEyeWhite(cr, eye);
    drawIris(cr, eye, lens);
    drawLashes(cr, eye, lashes);
  });
}

// The lashes are all that differs between their looks: the icon shows the upper lid close up,
// the lashes large over a paled eye, cut off by the tile below the iris.
void drawLashIcon(cairo_t* cr, const LashStyle& lashes) {
  cairo_save(cr);
  // The clip is set in icon coordinates before the eye is drawn. It ends at 88, inside the tile's
  // edge at 91, so the enlarged eye cannot spill over the rim.
  draw::roundedRectPath(cr, 8, 8, 80, 80, 20);
  cairo_clip(cr);
  atVirtualEye(cr, 16, 86, 1.05, 1.0, [&](const Eye& eye) {
    drawEyeWhite(cr, eye);
    drawIris(cr, eye, kLensStyles[0]);
    // A white veil at 55% pales the white and the iris already drawn. It has to come before the
    // lashes, which keep their full colour.
    eyeWhitePath(cr, eye);
    style::setColor(cr, style::kWhite, 0.55);
    cairo_fill(cr);
    // The style tables are const and shared, so the thicker lid line is set on a copy.
    LashStyle bold = lashes;
    bold.lineWidth *= 1.2;
    drawLashes(cr, eye, bold);
  });
  cairo_restore(cr);
}

// The tip lies at (x0, y0) and the barrel ends at (x1, y1). Turning the x axis along that line
// lets the pencil be drawn as if it lay flat. The tip takes the first 14 units, so the two points
// must be more than 14 apart for the barrel to have any length.
void drawBrowPencil(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 14, -5);
  cairo_line_to(cr, 14, 5);
  cairo_close_path(cr);
  style::setColor(cr, colour);
  cairo_fill_preserve(cr);
  draw::strokeOutline(cr, 2.0);
  cairo_rectangle(cr, 14, -5, len - 14, 10);
  // The gradient runs from -5 to 5 in the turned axes, so it shades across the barrel whatever the
  // pencil's slant.
  draw::fillVerticalPreserve(cr, lighter(style::kLilac, 0.3), darker(style::kLilac, 0.15), -5, 5);
  draw::strokeOutline(cr, 2.0);
  cairo_restore(cr);
}

// A brow of the look with a brow pencil of its colour below it.
void drawBrowIcon(cairo_t* cr, double cx, double cy, double k, const BrowStyle& brow) {
  // The parts place a brow relative to its eye, so the eye is put 84 scene units below cy and left
  // undrawn. What lies 84 units above the eye then falls on cy; at k = 0.68 and cy = 36 the eye
  // sits at about y = 93.
  atVirtualEye(cr, cx, cy + 84 * k, k, 1.0, [&](const Eye& eye) { drawBrow(cr, eye, brow); });
  // The offsets are those wanted at k = 0.68, and k / 0.68 stretches them for other sizes. At k =
  // 0.85 the factor is 1.25, so the tip moves from 28 to 35 left of cx. The pencil's thickness and
  // tip length stay the same.
  drawBrowPencil(cr, cx - 28 * k / 0.68, cy + 36 * k / 0.68, cx + 36 * k / 0.68, cy + 20 * k / 0.68,
                 brow.colour);
}

void drawPalette(cairo_t* cr, double cx, double cy, double s, const ShadowStyle& shadow) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  draw::roundedRectPath(cr, -38, -30, 76, 60, 12);
  draw::fillVerticalPreserve(cr, style::kWhite, kCase, -30, 30);
  draw::strokeOutline(cr, 2.5);
  // In drawing order: lid top left, crease top right, an even blend bottom left and a pale lid
  // tint bottom right.
  const Rgb pans[4] = {shadow.lid, shadow.crease, mix(shadow.lid, shadow.crease, 0.5),
                       lighter(shadow.lid, 0.55)};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the whole-number division below picks the row. Columns
    // start at -32 and 1, rows at -24 and 1, which leaves a gap of 2 between the 31 x 23 pans and
    // a margin of 6 to the case.
    const double x = -32 + (i % 2) * 33;
    const double y = -24 + (i / 2) * 25;
    draw::roundedRectPath(cr, x, y, 31, 23, 6);
    draw::fillVerticalPreserve(cr, lighter(pans[i], 0.3), darker(pans[i], 0.08), y, y + 23);
    style::setColor(cr, darker(pans[i], 0.45));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    draw::glossSpot(cr, x + 9, y + 6, 6, 3, 0.6);
    // The pale fourth pan glitters in every palette; the other three only when the look shimmers.
    if (shadow.shimmer || i == 3) {
      // The seed depends on the pan alone, so the glitter differs from pan to pan but not from
      // look to look.
      Lcg rng(static_cast<std::uint32_t>(17 + i));
      for (int d = 0; d < 6; ++d) {
        draw::circlePath(cr, x + rng.range(4, 27), y + rng.range(4, 19), rng.range(0.6, 1.3));
        style::setColor(cr, style::kWhite, 0.9);
        cairo_fill(cr);
      }
    }
  }
  cairo_restore(cr);
}

void drawLipstick(cairo_t* cr, double cx, double cy, double s, const LipStyle& lips) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // The lipstick is laid out upright around the origin and leans about 18 degrees clockwise as a
  // whole, so the numbers below can ignore the tilt.
  cairo_rotate(cr, 0.32);
  // Case, ring, sleeve, then the bullet with its slanted tip.
  draw::roundedRectPath(cr, -14, 6, 28, 34, 4);
  // One gradient across the width serves all three gold parts. The ring reaches 1 unit beyond each
  // end, where cairo carries on the end colour.
  cairo_pattern_t* gold = cairo_pattern_create_linear(-14, 0, 14, 0);
  addStop(gold, 0.0, lighter(kGold, 0.45));
  addStop(gold, 0.45, kGold);
  addStop(gold, 1.0, darker(kGold, 0.3));
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  draw::strokeOutline(cr, 2.5);
  draw::roundedRectPath(cr, -15, 0, 30, 8, 2);
  // The gold is set again for each part because the outline in between is drawn in its own colour.
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  draw::strokeOutline(cr, 2.0);
  draw::roundedRectPath(cr, -11, -12, 22, 13, 2);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  draw::strokeOutline(cr, 2.0);
  cairo_pattern_destroy(gold);
  cairo_new_path(cr);
  cairo_move_to(cr, -9, -12);
  cairo_line_to(cr, -9, -30);
  cairo_curve_to(cr, -9, -35, -6, -38, -2, -40);
  cairo_line_to(cr, 6, -44);
  cairo_curve_to(cr, 8, -45, 9, -43, 9, -40);
  cairo_line_to(cr, 9, -12);
  cairo_close_path(cr);
  // The bullet needs its own gradient, fitted to its narrower width of -9 to 9. The context holds
  // a reference to the pattern, so it can be released right after the fill.
  cairo_pattern_t* bullet = cairo_pattern_create_linear(-9, 0, 9, 0);
  addStop(bullet, 0.0, lighter(lips.colour, 0.35));
  addStop(bullet, 0.5, lips.colour);
  addStop(bullet, 1.0, darker(lips.colour, 0.25));
  cairo_set_source(cr, bullet);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bullet);
  draw::strokeOutline(cr, 2.5);
  cairo_move_to(cr, -4.5, -15);
  cairo_line_to(cr, -4.5, -31);
  // The streak's opacity follows the gloss: 0.35 for a matte lipstick, 0.55 at gloss 0.5 and 0.75
  // at full gloss.
  style::setColor(cr, style::kWhite, 0.35 + 0.4 * lips.gloss);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (lips.sparkle) {
    for (int i = 0; i < 3; ++i) {
      // The three stars climb the bullet leftwards, from (2, -20) over (-1, -26) to (-4, -32).
      draw::starPath(cr, 2 - i * 3, -20 - i * 6, 2.6, 1.0, 4);
      style::setColor(cr, style::kWhite);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void drawBlushCompact(cairo_t* cr, double cx, double cy, double s, const BlushStyle& blush) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  draw::circlePath(cr, 0, 0, 36);
  draw::fillRadialLitPreserve(cr, lighter(kGold, 0.5), darker(kGold, 0.15), 0, 0, 36);
  draw::strokeOutline(cr, 2.5);
  draw::circlePath(cr, 0, 0, 27);
  draw::fillRadialLitPreserve(cr, lighter(blush.colour, 0.45), blush.colour, 0, 0, 27);
  style::setColor(cr, darker(blush.colour, 0.45));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The pan's embossed pattern tells the looks apart.
  const Rgb emboss = darker(blush.colour, 0.2);
  // There is no default case, so a new kind leaves the pan plain until it gets a pattern here.
  switch (blush.kind) {
    case BlushKind::Round:
      draw::circlePath(cr, 0, 0, 15);
      style::setColor(cr, emboss, 0.5);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case BlushKind::Swept:
      cairo_save(cr);
      draw::circlePath(cr, 0, 0, 26);
      // The strokes run corner to corner past the pan, and the clip at radius 26 trims them just
      // inside its edge at 27. The inner restore lifts the clip again, or it would cut off the
      // brush below.
      cairo_clip(cr);
      for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, -30 + i * 9, 30);
        cairo_line_to(cr, 30 + i * 9, -30);
      }
      style::setColor(cr, emboss, 0.45);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    case BlushKind::Hearts:
      draw::heartPath(cr, 0, 1, 24);
      style::setColor(cr, emboss, 0.7);
      cairo_fill(cr);
      break;
    case BlushKind::Freckles: {
      // The fixed seed gives the same freckles each time. Even a corner freckle at (16, 14) with
      // radius 2.4 reaches only about 23.7 from the centre, inside the pan's 27.
      Lcg rng(5);
      for (int i = 0; i < 11; ++i) {
        draw::circlePath(cr, rng.range(-16, 16), rng.range(-14, 14), rng.range(1.4, 2.4));
        style::setColor(cr, rgb255(170, 100, 70), 0.8);
        cairo_fill(cr);
      }
      break;
    }
    case BlushKind::Stars:
      draw::starPath(cr, 0, 0, 14, 6, 5);
      style::setColor(cr, rgb255(255, 214, 110));
      cairo_fill_preserve(cr);
      style::setColor(cr, darker(blush.colour, 0.45));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      break;
  }
  draw::glossSpot(cr, -11, -12, 9, 5, 0.65);
  // A little brush resting across the compact.
  cairo_save(cr);
  cairo_translate(cr, 20, 22);
  // Turning by -0.8 swings the handle to the lower right, past the compact's rim, and brings the
  // bristles up to about (9, 12), over the pan.
  cairo_rotate(cr, -0.8);
  draw::roundedRectPath(cr, -4, 0, 8, 26, 3);
  draw::fillVerticalPreserve(cr, rgb255(200, 140, 110), rgb255(150, 95, 70), 0, 26);
  draw::strokeOutline(cr, 2.0);
  draw::roundedRectPath(cr, -5, -7, 10, 8, 2);
  style::setColor(cr, rgb255(220, 220, 230));
  cairo_fill_preserve(cr);
  draw::strokeOutline(cr, 2.0);
  draw::ellipsePath(cr, 0, -15, 8, 10);
  draw::fillRadialLitPreserve(cr, lighter(blush.colour, 0.6), lighter(blush.colour, 0.1), 0, -15,
                              10);
  draw::strokeOutline(cr, 2.0);
  cairo_restore(cr);
  cairo_restore(cr);
}

// Registers the panel icon of every item of the category of a face layer, under the table's
// names, each on a tile of one colour.
template <typename Draw>
void icons(Registry& registry, std::string_view layer, Rgb tile, Draw draw) {
  const ::makeup::Category& category = makeup::category(layer);
  // Item numbers start at 1 and style indices at 0, hence k - 1 below. The index is not checked,
  // so the category's count must not exceed the length of its style table: 9 for lenses and lips,
  // 10 for the rest.
  for (int k = 1; k <= category.count; ++k) {
    // Captured by value, so the callback stays valid after the loop and this function have ended.
    registry.image(layout::numbered(category.item_pattern, k), kIcon, kIcon, [tile, draw, k](cairo_t* cr, int, int) {
      itemTile(cr, tile);
      draw(cr, static_cast<std::size_t>(k - 1));
    });
  }
}

void registerIcons(Registry& registry) {
  icons(registry, "lens_layer", style::kSky,
        [](cairo_t* cr, std::size_t i) { drawOpenEye(cr, 48, 50, 0.68, kLensStyles[i], kLashStyles[0]); });
  icons(registry, "eye_lash_layer", style::kLilac,
        [](cairo_t* cr, std::size_t i) { drawLashIcon(cr, kLashStyles[i]); });
  icons(registry, "eye_shadow_layer", style::kPeach,
        [](cairo_t* cr, std::size_t i) { drawPalette(cr, 48, 48, 1.0, kShadowStyles[i]); });
  icons(registry, "eye_brow_layer", style::kSkin,
        [](cairo_t* cr, std::size_t i) { drawBrowIcon(cr, 47, 36, 0.68, kBrowStyles[i]); });
  icons(registry, "lips_layer", style::kPink,
        [](cairo_t* cr, std::size_t i) { drawLipstick(cr, 48, 52, 0.95, kLipStyles[i]); });
  icons(registry, "blush_layer", style::kRose,
        [](cairo_t* cr, std::size_t i) { drawBlushCompact(cr, 46, 46, 0.95, kBlushStyles[i]); });

  // Category buttons: round glossy buttons carrying the category's object.
  struct Category {
    const char* layer;
    Rgb colour;
    // A std::function lets lambdas of different types share one array.
    std::function<void(cairo_t*)> icon;
  };
  // Each button shows one fixed look of its category. Indices start at 0, so kLensStyles[1] is the
  // look of item 2.
  const Category categories[] = {
      {"lens_layer", style::kSky,
       [](cairo_t* cr) { drawOpenEye(cr, 66, 66, 0.82, kLensStyles[1], kLashStyles[0]); }},
      {"eye_lash_layer", style::kLilac,
       [](cairo_t* cr) { drawOpenEye(cr, 62, 74, 0.72, kLensStyles[6], kLashStyles[1]); }},
      {"eye_shadow_layer", style::kPeach,
       [](cairo_t* cr) { drawPalette(cr, 66, 64, 1.15, kShadowStyles[7]); }},
      {"eye_brow_layer", style::kMint,
       [](cairo_t* cr) {
         drawBrowIcon(cr, 66, 50, 0.85, kBrowStyles[0]);
       }},
      {"lips_layer", style::kPink,
       [](cairo_t* cr) { drawLipstick(cr, 66, 70, 1.2, kLipStyles[1]); }},
      {"blush_layer", style::kLemon,
       [](cairo_t* cr) { drawBlushCompact(cr, 62, 62, 1.25, kBlushStyles[5]); }},
  };
  for (const Category& c : categories) {
    // The entry is copied into the callback because the array is local and gone once registerIcons
    // returns.
    registry.image(makeup::category(c.layer).button_image, kButton, kButton, [c](cairo_t* cr, int, int) {
      // The disc spans 6 to 126 on the 140 canvas, so the objects are placed around its centre at
      // 66.
      draw::glossyRoundButton(cr, 66, 66, 60, c.colour);
      c.icon(cr);
    });
  }
}

// The initialiser is there for its effect: it hands registerIcons to the generator list during
// static initialisation. Only the function's address is passed, so the style tables are not read
// at this point.
const bool registered = addGenerator("face-makeup-icons", &registerIcons);

}  // namespace
}  // namespace assetgen::face
