// The dress-up girl: her full figure in a plain base layer, and the separate face parts
// (eye whites, irises, lashes, lips) that the play area stacks on top of her head.
#include "Dressup.hpp"
#include "Figure.hpp"
#include "face/FaceParts.hpp"

namespace assetgen::dressup {

using namespace paint;

namespace {

constexpr Rgb kUnderwear{0.86, 0.82, 0.97};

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

// Builds a path of the shared face geometry (spa coordinates) at its place on the figure.
template <typename F>
void facePath(cairo_t* cr, F build) {
  cairo_save(cr);
  useFaceFrame(cr);
  build();
  cairo_restore(cr);
}

// The face's own drawings (irises, lips) run in the spa's coordinates at the figure's size.
template <typename F>
void inFace(cairo_t* cr, F draw) {
  cairo_save(cr);
  useFaceFrame(cr);
  draw();
  cairo_restore(cr);
}

const face::Eye& faceEye(int side) { return side < 0 ? face::spaFace().left : face::spaFace().right; }

void eyeWhite(cairo_t* cr, int side) {
  inFace(cr, [&] { face::drawEyeWhite(cr, faceEye(side)); });
  facePath(cr, [&] { face::eyeWhitePath(cr, faceEye(side)); });
  ink(cr, 1.1);
}

void lens(cairo_t* cr, int side) {
  inFace(cr, [&] { face::drawIris(cr, faceEye(side), face::kLensStyles[0]); });
}

// The spa's lashes, drawn heavier so that they still read at the figure's size.
void lashes(cairo_t* cr, int side) {
  face::LashStyle heavier = face::kSpaLashes;
  heavier.lineWidth *= 2.6;
  heavier.length *= 1.4;
  inFace(cr, [&] { face::drawLashes(cr, faceEye(side), heavier); });
}

void lips(cairo_t* cr) {
  const face::LipStyle& look = face::kLipStyles[0];
  inFace(cr, [&] { face::drawLips(cr, face::spaFace().mouth, look); });
  // A soft outline in the lips' own darker colour: a dark ink line makes so small a mouth read open.
  facePath(cr, [&] { face::mouthPath(cr, face::spaFace().mouth, look.width, look.fullness); });
  strokeColor(cr, darker(look.colour, 0.45), 0.8);
}

void face(cairo_t* cr) {
  const face::FaceLayout& spa = face::spaFace();
  facePath(cr, [&] { face::noseCurve(cr, spa); });
  shadeLine(cr, 1.5);
  facePath(cr, [&] { face::smileCornerCurves(cr, spa.mouth, face::kLipStyles[0].width); });
  shadeLine(cr, 1.1);
  // Blush on both cheeks, where the spa girl has hers.
  for (face::Point cheek : {spa.leftCheek, spa.rightCheek}) {
    const double cx = kFaceAnchor.x + kFaceScale * (cheek.x - 369);
    const double cy = kFaceAnchor.y - kFaceScale * (cheek.y - 4 - 604);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 1, cx, cy, 10);
    cairo_pattern_add_color_stop_rgba(g, 0, style::kRose.r, style::kRose.g, style::kRose.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, style::kRose.r, style::kRose.g, style::kRose.b, 0);
    cairo_set_source(cr, g);
    ellipse(cr, cx, cy, 10, 6.5);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void ear(cairo_t* cr, int side) {
  earPath(cr, side);
  skinFill(cr, 1.6);
  facePath(cr, [&] { face::earFoldCurve(cr, face::spaFace(), side); });
  shadeLine(cr, 1.3);
}

// The elbow's crease, and the fingers and thumb of the hand, drawn along the arm.
void hand(cairo_t* cr, int side) {
  cairo_save(cr);
  useArmFrame(cr, side);
  cairo_move_to(cr, 414, 336);
  cairo_curve_to(cr, 417, 340, 421, 340, 424, 337);
  shadeLine(cr, 1.2);
  cairo_restore(cr);
  cairo_save(cr);
  useForearmFrame(cr, side);
  for (const double x : {426.5, 431.5, 436.5}) {
    cairo_move_to(cr, x, 478);
    cairo_curve_to(cr, x + 0.5, 485, x, 490, x - 0.5, 494 - (x - 426) * 0.4);
    shadeLine(cr, 1.1);
  }
  cairo_move_to(cr, 419, 452);
  cairo_curve_to(cr, 421, 464, 424, 474, 425, 482);
  shadeLine(cr, 1.3);
  cairo_restore(cr);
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
  for (int side : {-1, 1}) {
    legPath(cr, side);
    skinFill(cr, line);
  }
  // Knees: a soft cap with a shadow under it.
  for (int side : {-1, 1}) {
    const double o = side;
    cairo_save(cr);
    cairo_translate(cr, -o * kneeIn(side, kKneeY), 0);
    cairo_move_to(cr, kAxis + o * 12, 628);
    cairo_curve_to(cr, kAxis + o * 16, 648, kAxis + o * 30, 650, kAxis + o * 35, 632);
    shadeLine(cr, 1.3);
    cairo_move_to(cr, kAxis + o * 15, 662);
    cairo_curve_to(cr, kAxis + o * 20, 668, kAxis + o * 28, 668, kAxis + o * 33, 662);
    shadeLine(cr, 1.1);
    cairo_restore(cr);
  }
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, side * kFootSpread, 0);
    footPath(cr, side);
    skinFill(cr, line);
    cairo_restore(cr);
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
  cairo_move_to(cr, kAxis - kNeckHalfW, kChinY);
  cairo_curve_to(cr, kAxis - 4, kChinY + 12, kAxis + 4, kChinY + 12, kAxis + kNeckHalfW, kChinY);
  cairo_line_to(cr, kAxis + kNeckHalfW, kChinY - 10);
  cairo_line_to(cr, kAxis - kNeckHalfW, kChinY - 10);
  cairo_close_path(cr);
  setColor(cr, style::kSkinShade, 0.8);
  cairo_fill(cr);
  underwear(cr);
  for (int side : {-1, 1}) {
    armPath(cr, side);
    skinFill(cr, line);
    hand(cr, side);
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
  r.image("left_white_dress_up.png", 40, 28, onLayer(kLeftWhitePlace, [](cairo_t* cr) { eyeWhite(cr, -1); }));
  r.image("right_white_dressup.png", 40, 28, onLayer(kRightWhitePlace, [](cairo_t* cr) { eyeWhite(cr, 1); }));
  r.image("left_lenas_dress_up.png", 20, 20, onLayer(kLeftLensPlace, [](cairo_t* cr) { lens(cr, -1); }));
  r.image("right_lens_dressup.png", 20, 20, onLayer(kRightLensPlace, [](cairo_t* cr) { lens(cr, 1); }));
  r.image("left_lash_dress_up.png", 110, 160, onLayer(kLeftLashPlace, [](cairo_t* cr) { lashes(cr, -1); }));
  // The play area never shows the left lash layer, so the right one lines both eyes and the
  // girl does not wink; the left layer still holds the left eye's lashes on their own.
  r.image("right_lash_dressup.png", 200, 160, onLayer(kRightLashPlace, [](cairo_t* cr) {
            lashes(cr, -1);
            lashes(cr, 1);
          }));
  r.image("lips_dressup.png", 34, 22, onLayer(kLipsPlace, lips));
}

}  // namespace assetgen::dressup
