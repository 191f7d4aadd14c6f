// The dress-up girl: her full figure in a plain base layer, and the separate face parts
// (eye whites, irises, lashes, lips) that the play area stacks on top of her head.
#include "Dressup.hpp"
#include "Figure.hpp"

namespace assetgen::dressup {

using namespace paint;

namespace {

constexpr Rgb kUnderwear{0.86, 0.82, 0.97};
constexpr Rgb kIris{0.55, 0.36, 0.22};
constexpr Rgb kLash{0.18, 0.10, 0.14};

void skinFill(cairo_t* cr, double line) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1 + (x1 - x0) * 0.3, y1);
  Rgb hi = lighter(style::kSkin, 0.35), lo = mix(style::kSkin, style::kSkinShade, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, style::kSkin.r, style::kSkin.g, style::kSkin.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, line);
}

void shadeLine(cairo_t* cr, double width = 1.4) { strokeColor(cr, style::kSkinShade, width); }

// side -1: the eye on the picture's left; its outer corner points left.
void eyeShape(cairo_t* cr, Pt c, int side) {
  const double hw = kEyeHalfW, hh = kEyeHalfH, o = side;
  cairo_move_to(cr, c.x - o * hw, c.y + 1.5);
  cairo_curve_to(cr, c.x - o * hw * 0.6, c.y - hh * 1.3, c.x + o * hw * 0.55, c.y - hh * 1.45,
                 c.x + o * hw, c.y - 1.5);
  cairo_curve_to(cr, c.x + o * hw * 0.6, c.y + hh * 1.3, c.x - o * hw * 0.55, c.y + hh * 1.3,
                 c.x - o * hw, c.y + 1.5);
  cairo_close_path(cr);
}

void upperLid(cairo_t* cr, Pt c, int side) {
  const double hw = kEyeHalfW, hh = kEyeHalfH, o = side;
  cairo_move_to(cr, c.x - o * hw, c.y + 1.5);
  cairo_curve_to(cr, c.x - o * hw * 0.6, c.y - hh * 1.3, c.x + o * hw * 0.55, c.y - hh * 1.45,
                 c.x + o * hw, c.y - 1.5);
}

void eyeWhite(cairo_t* cr, Pt c, int side) {
  eyeShape(cr, c, side);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, c.y - kEyeHalfH, 0, c.y + kEyeHalfH);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.84, 0.92);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.97, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, 1.2);
  upperLid(cr, c, side);
  strokeColor(cr, kLash, 2.2);
}

void lens(cairo_t* cr, Pt c) {
  cairo_arc(cr, c.x, c.y, kIrisR, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y + 2, 1, c.x, c.y, kIrisR);
  Rgb in = lighter(kIris, 0.35), out = darker(kIris, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(g, 0.7, kIris.r, kIris.g, kIris.b);
  cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, 0.9);
  cairo_arc(cr, c.x, c.y + 0.3, kIrisR * 0.48, 0, 2 * kPi);
  setColor(cr, kLash);
  cairo_fill(cr);
  // Catch lights towards the top-left light.
  cairo_arc(cr, c.x - 2.4, c.y - 2.6, 2.1, 0, 2 * kPi);
  setColor(cr, style::kWhite);
  cairo_fill(cr);
  cairo_arc(cr, c.x + 2.6, c.y + 2.4, 0.9, 0, 2 * kPi);
  setColor(cr, style::kWhite, 0.85);
  cairo_fill(cr);
}

void lashes(cairo_t* cr, Pt c, int side) {
  upperLid(cr, c, side);
  strokeColor(cr, kLash, 3.0);
  const double o = side;
  // Three flicks along the outer third of the lid, curling up and out.
  const double hw = kEyeHalfW, hh = kEyeHalfH;
  const Pt q[4] = {{c.x - o * hw, c.y + 1.5}, {c.x - o * hw * 0.6, c.y - hh * 1.3},
                   {c.x + o * hw * 0.55, c.y - hh * 1.45}, {c.x + o * hw, c.y - 1.5}};
  for (int i = 0; i < 3; ++i) {
    const double t = 0.68 + i * 0.14, u = 1 - t;
    const double bx = u * u * u * q[0].x + 3 * u * u * t * q[1].x + 3 * u * t * t * q[2].x + t * t * t * q[3].x;
    const double by = u * u * u * q[0].y + 3 * u * u * t * q[1].y + 3 * u * t * t * q[2].y + t * t * t * q[3].y;
    const double len = 4.5 + i * 0.8, lean = 0.35 + i * 0.3;
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + o * lean * len * 0.3, by - len * 0.6, bx + o * lean * len * 0.8, by - len * 0.9,
                   bx + o * (lean * len + 1.5), by - len * 0.8);
    strokeColor(cr, kLash, 1.5);
  }
}

void lips(cairo_t* cr) {
  const double x = kMouth.x, y = kMouth.y, hw = 10.5;
  // Upper lip with a soft cupid's bow.
  cairo_move_to(cr, x - hw, y);
  cairo_curve_to(cr, x - hw * 0.6, y - 4.5, x - 3, y - 5.5, x, y - 3.2);
  cairo_curve_to(cr, x + 3, y - 5.5, x + hw * 0.6, y - 4.5, x + hw, y);
  cairo_curve_to(cr, x + hw * 0.4, y + 1.2, x - hw * 0.4, y + 1.2, x - hw, y);
  cairo_close_path(cr);
  litFill(cr, darker(style::kLips, 0.1), 0.15);
  ink(cr, 1.1);
  // Lower lip, fuller.
  cairo_move_to(cr, x - hw * 0.9, y + 0.4);
  cairo_curve_to(cr, x - hw * 0.5, y + 7.5, x + hw * 0.5, y + 7.5, x + hw * 0.9, y + 0.4);
  cairo_curve_to(cr, x + hw * 0.4, y + 1.6, x - hw * 0.4, y + 1.6, x - hw * 0.9, y + 0.4);
  cairo_close_path(cr);
  litFill(cr, style::kLips, 0.2);
  ink(cr, 1.1);
  gloss(cr, x - 3, y + 3.6, 2.8, 1.1, -0.2, 0.6);
}

void face(cairo_t* cr) {
  // Nose: a small shaded hook, lit from the left.
  cairo_move_to(cr, kAxis + 1, 120);
  cairo_curve_to(cr, kAxis + 3, 128, kAxis + 5, 132, kAxis + 1, 135);
  shadeLine(cr, 1.6);
  cairo_arc(cr, kAxis - 2, 135, 1.2, 0, 2 * kPi);
  setColor(cr, style::kSkinShade);
  cairo_fill(cr);
  // Blush on both cheeks.
  for (double cx : {kLeftEye.x - 9, kRightEye.x + 9}) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, 135, 1, cx, 135, 12);
    cairo_pattern_add_color_stop_rgba(g, 0, style::kRose.r, style::kRose.g, style::kRose.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, style::kRose.r, style::kRose.g, style::kRose.b, 0);
    cairo_set_source(cr, g);
    ellipse(cr, cx, 135, 12, 8);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void ear(cairo_t* cr, int side) {
  const double o = side, x = kAxis + o * 52;
  earPath(cr, side);
  skinFill(cr, 1.6);
  cairo_move_to(cr, x + o * 2, 106);
  cairo_curve_to(cr, x + o * 8, 104, x + o * 8, 116, x + o * 4, 124);
  shadeLine(cr, 1.5);
}

void underwear(cairo_t* cr) {
  // Bandeau over the bust, clipped to the torso.
  cairo_save(cr);
  torsoPath(cr);
  cairo_clip(cr);
  cairo_move_to(cr, 300, 244);
  cairo_curve_to(cr, 330, 238, 380, 238, 410, 244);
  cairo_line_to(cr, 410, 292);
  cairo_curve_to(cr, 380, 298, 330, 298, 300, 292);
  cairo_close_path(cr);
  shape(cr, kUnderwear, 1.6);
  // Briefs.
  cairo_move_to(cr, 300, 394);
  cairo_curve_to(cr, 330, 390, 380, 390, 410, 394);
  cairo_line_to(cr, 410, 420);
  cairo_curve_to(cr, 390, 428, 368, 438, 355, 452);
  cairo_curve_to(cr, 342, 438, 320, 428, 300, 420);
  cairo_close_path(cr);
  shape(cr, kUnderwear, 1.6);
  cairo_restore(cr);
  // A little bow at the bandeau's centre.
  draw::heartPath(cr, kAxis - 3.5, 262, 7);
  draw::heartPath(cr, kAxis + 3.5, 262, 7);
  setColor(cr, style::kRose);
  cairo_fill(cr);
}

void drawBody(cairo_t* cr) {
  const double line = 2.0;
  // The legs stand together: skin behind the slit between them, so that where their outlines do
  // not quite meet the backdrop does not show through in a hairline.
  cairo_rectangle(cr, kAxis - 6, kCrotchY - 10, 12, kLeftFoot.y - kCrotchY + 18);
  setColor(cr, mix(style::kSkin, style::kSkinShade, 0.5));
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    legPath(cr, side);
    skinFill(cr, line);
  }
  // Knees.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kAxis + side * 18, 636);
    cairo_curve_to(cr, kAxis + side * 22, 641, kAxis + side * 27, 641, kAxis + side * 31, 636);
    shadeLine(cr);
  }
  for (int side : {-1, 1}) {
    footPath(cr, side);
    skinFill(cr, line);
  }
  torsoPath(cr);
  skinFill(cr, line);
  // Navel and collarbones.
  cairo_move_to(cr, kAxis, 356);
  cairo_line_to(cr, kAxis, 361);
  shadeLine(cr, 1.8);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kAxis + side * 8, 212);
    cairo_curve_to(cr, kAxis + side * 18, 214, kAxis + side * 26, 212, kAxis + side * 34, 214);
    shadeLine(cr, 1.3);
  }
  // Neck, with the chin's shadow.
  cairo_move_to(cr, kAxis - kNeckHalfW, 160);
  cairo_line_to(cr, kAxis - kNeckHalfW - 1, 201);
  cairo_curve_to(cr, kAxis - 4, 206, kAxis + 4, 206, kAxis + kNeckHalfW + 1, 201);
  cairo_line_to(cr, kAxis + kNeckHalfW, 160);
  cairo_close_path(cr);
  skinFill(cr, line);
  cairo_move_to(cr, kAxis - kNeckHalfW, 176);
  cairo_curve_to(cr, kAxis - 4, 188, kAxis + 4, 188, kAxis + kNeckHalfW, 176);
  cairo_line_to(cr, kAxis + kNeckHalfW, 166);
  cairo_line_to(cr, kAxis - kNeckHalfW, 166);
  cairo_close_path(cr);
  setColor(cr, style::kSkinShade, 0.8);
  cairo_fill(cr);
  underwear(cr);
  for (int side : {-1, 1}) {
    armPath(cr, side);
    skinFill(cr, line);
    // Thumb crease.
    const double o = side;
    cairo_move_to(cr, kAxis + o * 66, 462);
    cairo_curve_to(cr, kAxis + o * 68, 470, kAxis + o * 70, 474, kAxis + o * 73, 476);
    shadeLine(cr, 1.4);
  }
  for (int side : {-1, 1}) ear(cr, side);
  headPath(cr);
  skinFill(cr, line);
  face(cr);
}

template <typename F>
DrawFunction onLayer(LayerPlace place, F f) {
  return [place, f](cairo_t* cr, int w, int h) {
    placeLayer(cr, w, h, place);
    f(cr);
  };
}

}  // namespace

void registerBody(Registry& r) {
  r.image("full_body.png", 240, 930, onLayer(kBodyPlace, drawBody));
  r.image("left_white_dress_up.png", 40, 28, onLayer(kLeftWhitePlace, [](cairo_t* cr) { eyeWhite(cr, kLeftEye, -1); }));
  r.image("right_white_dressup.png", 40, 28, onLayer(kRightWhitePlace, [](cairo_t* cr) { eyeWhite(cr, kRightEye, 1); }));
  r.image("left_lenas_dress_up.png", 20, 20, onLayer(kLeftLensPlace, [](cairo_t* cr) { lens(cr, {331, 110}); }));
  r.image("right_lens_dressup.png", 20, 20, onLayer(kRightLensPlace, [](cairo_t* cr) { lens(cr, {377, 110}); }));
  r.image("left_lash_dress_up.png", 110, 160, onLayer(kLeftLashPlace, [](cairo_t* cr) { lashes(cr, kLeftEye, -1); }));
  // The play area never shows the left lash layer, so the right one lines both eyes and the
  // girl does not wink; the left layer still holds the left eye's lashes on their own.
  r.image("right_lash_dressup.png", 200, 160, onLayer(kRightLashPlace, [](cairo_t* cr) {
            lashes(cr, kLeftEye, -1);
            lashes(cr, kRightEye, 1);
          }));
  r.image("lips_dressup.png", 34, 22, onLayer(kLipsPlace, lips));
}

}  // namespace assetgen::dressup
