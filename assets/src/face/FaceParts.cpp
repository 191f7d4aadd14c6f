/*
 * Paints the eyes, lashes, brows, eye shadow, lips, blush, closed lids and tired-eye marks, and
 * holds the tables of looks for the makeup parts. Eye parts are mostly worked out in the eye's own
 * (u, v) frame and pass through Eye::at at the end, so one set of numbers serves both the left and
 * the right eye. Each function lays its colours from back to front, so the order of its steps
 * decides what stays visible. The context must already use scene coordinates with y up and should
 * hold no unfinished path, because cairo keeps the path across save and restore and the next fill
 * would include it.
 */
#include "FaceParts.hpp"

#include <cmath>
#include <algorithm>
#include <numbers>
#include <vector>

namespace assetgen::face {

using style::kOutline;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kLashBlack = rgb255(46, 28, 36);
constexpr Rgb kBrowBrown = rgb255(97, 58, 42);

// A point or direction in an eye's own frame (u outward, v up).
struct Uv {
  double u, v;
};

Uv operator+(Uv a, Uv b) { return {a.u + b.u, a.v + b.v}; }
Uv operator*(Uv a, double k) { return {a.u * k, a.v * k}; }
Uv normalized(Uv a) {
  const double n = std::hypot(a.u, a.v);
  // A zero vector has no direction, so it becomes straight up instead of dividing by zero.
  return n > 0 ? Uv{a.u / n, a.v / n} : Uv{0, 1};
}

// The eye white's edges as cubic curves, the same numbers as eyeWhitePath.
constexpr Uv lidUv(const double (&c)[2]) { return {c[0], c[1]}; }
// The upper lid runs from the inner to the outer corner and the lower lid runs back, so a rising t
// moves outward on kUpper but towards the nose on kLower.
constexpr Uv kUpper[4] = {lidUv(kUpperLid[0]), lidUv(kUpperLid[1]), lidUv(kUpperLid[2]),
                          lidUv(kUpperLid[3])};
constexpr Uv kLower[4] = {lidUv(kLowerLid[0]), lidUv(kLowerLid[1]), lidUv(kLowerLid[2]),
                          lidUv(kLowerLid[3])};

// Weights the four control points so that t = 0 gives the first and t = 1 the last. At t = 0.5 the
// weights are 1/8, 3/8, 3/8 and 1/8, which puts the middle of the upper lid at u = -5.875, v =
// 40.875.
Uv bezier(const Uv (&c)[4], double t) {
  const double s = 1 - t;
  return c[0] * (s * s * s) + c[1] * (3 * s * s * t) + c[2] * (3 * s * t * t) + c[3] * (t * t * t);
}
// Direction of travel at t, taken from the curve's derivative and cut to length 1, so callers can
// multiply it by plain distances.
Uv bezierTangent(const Uv (&c)[4], double t) {
  const double s = 1 - t;
  return normalized((c[1] + c[0] * -1) * (3 * s * s) + (c[2] + c[1] * -1) * (6 * s * t) +
                    (c[3] + c[2] * -1) * (3 * t * t));
}
// Left-hand normal of a curve running inner to outer: points up for the upper lid.
Uv normalOf(Uv tangent) { return {-tangent.v, tangent.u}; }

void moveTo(cairo_t* cr, const Eye& e, Uv p) {
  const Point q = e.at(p.u, p.v);
  cairo_move_to(cr, q.x, q.y);
}
void lineTo(cairo_t* cr, const Eye& e, Uv p) {
  const Point q = e.at(p.u, p.v);
  cairo_line_to(cr, q.x, q.y);
}
void curveTo(cairo_t* cr, const Eye& e, Uv a, Uv b, Uv c) {
  const Point p = e.at(a.u, a.v);
  const Point q = e.at(b.u, b.v);
  const Point r = e.at(c.u, c.v);
  cairo_curve_to(cr, p.x, p.y, q.x, q.y, r.x, r.y);
}

// One lash: a tapered, slightly curled hair from its root on the lid.
void lashPath(cairo_t* cr, const Eye& e, Uv root, Uv dir, Uv sideways, double length, double curl,
              double width) {
  const Uv across = normalOf(dir) * (width / 2);
  // The sideways push grows towards the tip, which makes the hair curl late: with length 20 and
  // curl 1 the tip moves 9 points sideways but the bend only 2.
  const Uv tip = root + dir * length + sideways * (curl * length * 0.45);
  const Uv bend = root + dir * (length * 0.6) + sideways * (curl * length * 0.1);
  // Both sides meet at the tip, so the hair is as wide as asked at the root and ends in a point.
  // The new sub-path keeps it from being joined to an earlier shape.
  cairo_new_sub_path(cr);
  moveTo(cr, e, root + across);
  curveTo(cr, e, bend + across * 0.6, bend + across * 0.3, tip);
  curveTo(cr, e, bend + across * -0.3, bend + across * -0.6, root + across * -1);
  cairo_close_path(cr);
}

// A band of varying width along sampled centre points (used for lid lines and brows).
void bandPath(cairo_t* cr, const Eye& e, const std::vector<Uv>& centre,
              const std::vector<double>& width) {
  // Both vectors must have the same length, since width is read at the index of each centre point.
  const size_t n = centre.size();
  std::vector<Uv> normals(n);
  for (size_t i = 0; i < n; ++i) {
    // The normal comes from the neighbours on both sides; at the two ends the point itself stands
    // in for the missing neighbour.
    const Uv a = centre[i == 0 ? 0 : i - 1];
    const Uv b = centre[i + 1 < n ? i + 1 : n - 1];
    normals[i] = normalOf(normalized(b + a * -1));
  }
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < n; ++i) {
    const Uv p = centre[i] + normals[i] * (width[i] / 2);
    if (i == 0) {
      moveTo(cr, e, p);
    } else {
      lineTo(cr, e, p);
    }
  }
  // Walks back along the other edge to close the outline. The test comes before the decrement
  // takes effect in the body, so the unsigned index runs from n - 1 down to 0 without wrapping
  // round.
  for (size_t k = n; k-- > 0;) {
    lineTo(cr, e, centre[k] + normals[k] * (-width[k] / 2));
  }
  cairo_close_path(cr);
}

// Smooth curve through its middle points: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only
// steer the direction. Neighbouring spans therefore join without a kink.
Uv catmullRom(Uv p0, Uv p1, Uv p2, Uv p3, double t) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  auto f = [&](double a, double b, double c, double d) {
    return 0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                  (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.u, p1.u, p2.u, p3.u), f(p0.v, p1.v, p2.v, p3.v)};
}

}  // namespace

// The closing flag switches on the extra white star in drawIris, here for rose pink and ruby.
const std::array<LensStyle, 9> kLensStyles = {{
    {rgb255(76, 44, 26), rgb255(140, 86, 48), rgb255(205, 155, 80), false},     // chocolate
    {rgb255(30, 78, 140), rgb255(90, 160, 230), rgb255(180, 225, 255), false},  // sky blue
    {rgb255(20, 90, 46), rgb255(64, 170, 90), rgb255(180, 225, 115), false},    // emerald
    {rgb255(78, 38, 128), rgb255(150, 102, 218), rgb255(218, 192, 255), false}, // violet
    {rgb255(128, 72, 6), rgb255(230, 158, 30), rgb255(255, 225, 115), false},   // amber
    {rgb255(64, 72, 82), rgb255(150, 158, 174), rgb255(220, 225, 235), false},  // silver grey
    {rgb255(153, 38, 97), rgb255(242, 128, 178), rgb255(255, 210, 230), true},  // rose pink
    {rgb255(5, 97, 102), rgb255(38, 190, 184), rgb255(165, 250, 230), false},   // turquoise
    {rgb255(115, 10, 26), rgb255(210, 46, 64), rgb255(255, 140, 115), true},    // ruby
}};

// Its lid line starts a little in from the inner corner: the makeup scene shows it a few points
// towards the nose under the applied lashes, and there it must stay hidden.
const LashStyle kSpaLashes{kLashBlack, 4.5, 3, 11, 0.5, 0, 0, 0.62, 0.1};

// The rows stop one value short of kSpaLashes, so the start of the lid line takes the type's
// default. The last value given is where on the lid the upper lashes begin: 0.12 spreads them over
// nearly the whole lid, 0.75 keeps them to the outer quarter.
const std::array<LashStyle, 10> kLashStyles = {{
    {kLashBlack, 6.5, 5, 13, 0.5, 0, 0, 0.45},             // natural
    {kLashBlack, 6.5, 7, 20, 1.0, 0, 0, 0.35},             // long and curled
    {kLashBlack, 7.0, 9, 16, 0.6, 0, 5, 0.12},             // doll, lower lashes too
    {kLashBlack, 7.5, 4, 14, 0.5, 16, 0, 0.6},             // cat eye
    {kLashBlack, 8.5, 11, 22, 0.8, 6, 2, 0.2},             // dramatic volume
    {kLashBlack, 6.5, 13, 11, 0.3, 0, 0, 0.08},            // wispy
    {rgb255(40, 80, 170), 7.0, 7, 17, 0.7, 8, 0, 0.35},    // blue
    {rgb255(110, 50, 150), 7.0, 8, 18, 0.9, 4, 3, 0.3},    // purple
    {kLashBlack, 9.0, 3, 16, 0.6, 24, 0, 0.75},            // bold wing
    {rgb255(80, 46, 34), 6.5, 6, 15, 0.6, 0, 4, 0.4},      // soft brown with lower lashes
}};

const std::array<ShadowStyle, 10> kShadowStyles = {{
    {style::kPink, style::kRose, false},
    {style::kLilac, rgb255(150, 112, 215), false},
    {style::kSky, rgb255(86, 140, 225), false},
    {style::kMint, rgb255(72, 175, 138), false},
    {rgb255(250, 218, 130), rgb255(215, 150, 62), true},
    {style::kPeach, rgb255(240, 135, 112), false},
    {rgb255(180, 168, 185), rgb255(96, 80, 108), false},
    {style::kPink, rgb255(158, 88, 190), true},
    {rgb255(155, 228, 228), rgb255(38, 128, 165), false},
    {rgb255(250, 200, 185), rgb255(198, 112, 112), true},
}};

const std::array<BrowStyle, 10> kBrowStyles = {{
    {kBrowBrown, 11, 0, 0, 1.0, 3, false},                 // natural, as in the spa
    {kBrowBrown, 6, 8, 2, 1.0, 1.5, false},                // thin arch
    {rgb255(80, 48, 36), 15, -7, -2, 1.05, 5, false},      // thick straight
    {rgb255(150, 100, 70), 10, 3, 1, 0.95, 4, false},      // soft light brown
    {rgb255(52, 32, 28), 10, 12, 2, 1.0, 2, false},        // high arch
    {rgb255(212, 168, 100), 12, 1, 0, 1.0, 4, true},       // blonde, feathered
    {rgb255(165, 76, 46), 11, 4, 0, 1.0, 3, false},        // auburn
    {rgb255(34, 22, 24), 14, 6, -1, 1.05, 3, false},       // bold black
    {rgb255(110, 70, 50), 12, 0, 1, 0.85, 6, true},        // short, brushed up
    {rgb255(97, 60, 44), 11, 2, 0, 1.0, 3, false},         // natural medium pair
}};

const std::array<LipStyle, 9> kLipStyles = {{
    {style::kLips, 74, 1.0, 0.3, false},
    {rgb255(214, 32, 52), 76, 1.05, 0.5, false},
    {rgb255(248, 128, 106), 74, 1.0, 0.4, false},
    {rgb255(150, 38, 90), 74, 1.0, 0.3, false},
    {rgb255(218, 152, 132), 72, 0.95, 0.2, false},
    {rgb255(250, 76, 152), 76, 1.1, 1.0, false},
    {rgb255(250, 140, 52), 74, 1.0, 0.5, false},
    {rgb255(158, 90, 205), 74, 1.0, 0.4, false},
    {style::kRose, 76, 1.1, 0.8, true},
}};

const std::array<BlushStyle, 10> kBlushStyles = {{
    {rgb255(250, 130, 160), BlushKind::Round, 1.0},
    {rgb255(252, 160, 120), BlushKind::Round, 1.0},
    {rgb255(250, 110, 96), BlushKind::Swept, 1.0},
    {rgb255(232, 96, 140), BlushKind::Swept, 0.9},
    {rgb255(200, 150, 235), BlushKind::Round, 1.0},
    {rgb255(250, 110, 150), BlushKind::Hearts, 1.0},
    {rgb255(245, 150, 120), BlushKind::Freckles, 0.9},
    {rgb255(250, 150, 170), BlushKind::Stars, 0.9},
    {rgb255(215, 50, 80), BlushKind::Round, 0.75},
    {rgb255(252, 140, 70), BlushKind::Swept, 0.9},
}};

// The caller owns the returned pattern and must destroy it. Its centre goes through face.head, so
// the light stays on the same spot of the head when a scene shifts the face. Plain skin colour is
// reached at 0.42 * 470, about 197 points from that centre.
cairo_pattern_t* createSkinPattern(const FaceLayout& face) {
  const Point c = face.head(300, 690);
  cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 470);
  addStop(p, 0.0, lighter(style::kSkin, 0.35));
  addStop(p, 0.42, style::kSkin);
  addStop(p, 1.0, style::kSkinShade);
  return p;
}

void drawEyeWhite(cairo_t* cr, const Eye& eye) {
  eyeWhitePath(cr, eye);
  // The gradient spans the opening at its middle: the upper lid peaks at about v = 41 and the
  // lower lid bottoms out near -26. The lilac at the top acts as the lid's shadow and has turned
  // to white after 35 percent of the way, near v = 18.
  const Point top = eye.at(0, 42);
  const Point bottom = eye.at(0, -26);
  cairo_pattern_t* p = cairo_pattern_create_linear(top.x, top.y, bottom.x, bottom.y);
  addStop(p, 0.0, mix(style::kWhite, style::kLilac, 0.6));
  addStop(p, 0.35, style::kWhite);
  addStop(p, 1.0, mix(style::kWhite, style::kSky, 0.12));
  cairo_set_source(cr, p);
  // The path is kept here because the outline below runs along the same edge.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  draw::strokeOutline(cr, style::kFineOutlineWidth);
}

void drawIris(cairo_t* cr, const Eye& eye, const LensStyle& s) {
  cairo_save(cr);
  eyeWhitePath(cr, eye);
  // Everything that follows is cut to the eye white. The iris would reach down to v = -36, but the
  // lower lid ends near -26, so its bottom stays hidden. Clipping also empties the path, which
  // lets the next arc start fresh.
  cairo_clip(cr);
  const Point c = eye.at(0, -kIrisDrop);
  const double r = kIrisRadius;

  cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
  addStop(p, 0.0, lighter(s.inner, 0.2));
  addStop(p, 0.32, s.inner);
  addStop(p, 0.62, s.mid);
  addStop(p, 0.88, darker(s.mid, 0.15));
  addStop(p, 1.0, s.outer);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  // Fibres radiate from the pupil, alternating light and dark.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 36; ++i) {
    const double a = i * 2 * kPi / 36 + 0.05;
    // Fibres start at 0.45 r, just outside the pupil's 0.42 r, so the pupil painted later does not
    // cover their inner ends.
    const double r0 = r * 0.45;
    const double r1 = r * (i % 2 == 0 ? 0.86 : 0.72);
    cairo_move_to(cr, c.x + r0 * std::cos(a), c.y + r0 * std::sin(a));
    cairo_line_to(cr, c.x + r1 * std::cos(a), c.y + r1 * std::sin(a));
    style::setColor(cr, i % 2 == 0 ? lighter(s.mid, 0.55) : darker(s.mid, 0.3), 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Half of the 1.8 line width is taken off the radius, so the ring's outer edge falls exactly on
  // the iris edge.
  cairo_arc(cr, c.x, c.y, r - 0.9, 0, 2 * kPi);
  style::setColor(cr, darker(s.outer, 0.2));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);

  // Pupil.
  cairo_pattern_t* pupil = cairo_pattern_create_radial(c.x - 3, c.y + 3, 1, c.x, c.y, r * 0.42);
  addStop(pupil, 0.0, darker(s.outer, 0.5));
  addStop(pupil, 1.0, darker(kOutline, 0.4));
  cairo_arc(cr, c.x, c.y, r * 0.42, 0, 2 * kPi);
  cairo_set_source(cr, pupil);
  cairo_fill(cr);
  cairo_pattern_destroy(pupil);

  // The upper lid casts a soft shadow over the top of the iris.
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  // The shadow fades from the top of the iris to 0.2 r above its centre, which is 6.8 points for r
  // = 34. Below that the gradient carries on fully transparent, so filling the whole circle does
  // no harm.
  cairo_pattern_t* lid = cairo_pattern_create_linear(c.x, c.y + r, c.x, c.y + r * 0.2);
  addStop(lid, 0.0, kOutline, 0.45);
  addStop(lid, 1.0, kOutline, 0.0);
  cairo_set_source(cr, lid);
  cairo_fill(cr);
  cairo_pattern_destroy(lid);

  // Highlights: a big one up-left towards the light, a small one opposite.
  cairo_save(cr);
  // The offsets are added to c directly and not through eye.at, so both eyes catch the light from
  // the same side instead of mirroring each other.
  cairo_translate(cr, c.x - 0.34 * r, c.y + 0.34 * r);
  cairo_scale(cr, 0.27 * r, 0.22 * r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // Restoring before the fill drops the stretch but keeps the ellipse, as cairo has already stored
  // its points.
  cairo_restore(cr);
  style::setColor(cr, style::kWhite, 0.95);
  cairo_fill(cr);
  cairo_arc(cr, c.x + 0.36 * r, c.y - 0.3 * r, 0.1 * r, 0, 2 * kPi);
  style::setColor(cr, style::kWhite, 0.85);
  cairo_fill(cr);
  if (s.sparkle) {
    sceneStarPath(cr, c.x + 0.22 * r, c.y + 0.5 * r, 0.2 * r, 0.07 * r);
    style::setColor(cr, style::kWhite, 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Draws the lid line, its two ends, the upper lashes and, if the style has them, the lower lashes.
// The same lid curves as the eye white are used, so the lashes stay rooted on its edge whatever
// the style.
void drawLashes(cairo_t* cr, const Eye& eye, const LashStyle& s) {
  style::setColor(cr, s.colour);

  // Lid line: thin at the inner corner, fuller towards the outer one.
  std::vector<Uv> centre;
  std::vector<double> width;
  for (int i = 0; i <= 32; ++i) {
    const double t = s.lineFrom + (1.0 - s.lineFrom) * i / 32.0;
    // The line's centre sits one point outside the lid edge.
    centre.push_back(bezier(kUpper, t) + normalOf(bezierTangent(kUpper, t)) * 1.0);
    // Width grows from 0.45 to 1.2 times lineWidth along the lid, so a style of 9 ends 10.8 wide
    // at the outer corner. The first sample is narrowed further to soften the inner end.
    width.push_back(s.lineWidth * (0.45 + 0.75 * t) * (i == 0 ? 0.6 : 1.0));
  }
  bandPath(cr, eye, centre, width);
  cairo_fill(cr);
  const Uv inner = centre.front();
  const Point ic = eye.at(inner.u, inner.v);
  // A disc as wide as the band's first sample rounds off its otherwise square inner end.
  cairo_arc(cr, ic.x, ic.y, width.front() / 2, 0, 2 * kPi);
  cairo_fill(cr);

  // Liner wing from the outer corner, or a rounded end without one.
  const Uv end = centre.back();
  const Uv tangentEnd = bezierTangent(kUpper, 1.0);
  const Uv up = normalOf(tangentEnd);
  const double wEnd = width.back() / 2;
  if (s.wing > 0) {
    cairo_new_sub_path(cr);
    // The wing leaves the lid line's upper edge at t = 0.8 and returns below it at 0.9, so it
    // overlaps the band and no gap shows. A wing of 16 puts the tip 16 points outward and 8.8 up
    // from the corner.
    moveTo(cr, eye, bezier(kUpper, 0.8) + normalOf(bezierTangent(kUpper, 0.8)) * (wEnd + 0.5));
    curveTo(cr, eye, end + up * wEnd, end + Uv{s.wing * 0.5, s.wing * 0.35},
            end + Uv{s.wing, s.wing * 0.55});
    curveTo(cr, eye, end + Uv{s.wing * 0.55, s.wing * 0.1}, end + up * -wEnd,
            bezier(kUpper, 0.9) + normalOf(bezierTangent(kUpper, 0.9)) * -wEnd);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    const Point ec = eye.at(end.u, end.v);
    cairo_arc(cr, ec.x, ec.y, wEnd, 0, 2 * kPi);
    cairo_fill(cr);
  }

  // Upper lashes sweep more outward the nearer they stand to the outer corner.
  for (int i = 0; i < s.count; ++i) {
    // Roots stand in the middle of equal slots between s.from and 0.96. With from = 0.45 and five
    // lashes, the first is at 0.501 and the last at 0.909. A count of zero skips the loop, so the
    // division is never reached.
    const double t = s.from + (0.96 - s.from) * (i + 0.5) / s.count;
    const Uv tangent = bezierTangent(kUpper, t);
    const Uv normal = normalOf(tangent);
    const Uv root = bezier(kUpper, t) + normal * (s.lineWidth * 0.3);
    // The share of tangent rises with t: close to the inner corner the lash stands almost straight
    // off the lid, and at t = 0.9 the share is 0.97, a lean of about 44 degrees.
    const Uv dir = normalized(normal + tangent * (-0.2 + 1.3 * t));
    const double len = s.length * (0.6 + 0.55 * t);
    lashPath(cr, eye, root, dir, tangent, len, s.curl, 2.6);
    cairo_fill(cr);
  }
  // Lower lashes: short, on the outer half of the lower lid.
  for (int i = 0; i < s.lower; ++i) {
    // The lower curve starts at the outer corner, so t from 0.08 to 0.48 covers its outer half.
    const double t = 0.08 + 0.4 * (i + 0.5) / s.lower;
    const Uv tangent = bezierTangent(kLower, t);
    // Because this curve runs towards the nose, its left-hand normal points down, away from the
    // eye. For the same reason the tangent is negated below to lean and curl the lashes outward.
    const Uv normal = normalOf(tangent);
    const Uv root = bezier(kLower, t) + normal * 0.5;
    const Uv dir = normalized(normal + tangent * -0.5);
    lashPath(cr, eye, root, dir, tangent * -1, s.length * 0.4, s.curl * 0.5, 1.8);
    cairo_fill(cr);
  }
  if (s.lower > 0) {
    cairo_new_path(cr);
    // A thin, slightly transparent line from t = 0.02 to 0.52 ties the lower lash roots together.
    moveTo(cr, eye, bezier(kLower, 0.02));
    for (int i = 1; i <= 12; ++i) {
      lineTo(cr, eye, bezier(kLower, 0.02 + 0.5 * i / 12.0));
    }
    style::setColor(cr, s.colour, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Places five knots above the eye, runs a smooth curve through them, gives it a width that varies
// along the brow, then fills, outlines and adds hairs.
void drawBrow(cairo_t* cr, const Eye& eye, const BrowStyle& s) {
  constexpr double us[5] = {-56, -28, 2, 32, 60};
  constexpr double vs[5] = {70, 81, 88, 91, 80};
  constexpr double archShape[5] = {0, 0.35, 0.75, 1.0, 0.45};
  Uv knots[7];
  for (int i = 0; i < 5; ++i) {
    // Length stretches the brow from its inner end at u = -56, which stays fixed: 0.85 moves the
    // tail from 60 to 42.6. Arch counts fully at the fourth knot, so arch 12 with lift 2 raises
    // that one from 91 to 105.
    knots[i + 1] = {-56 + (us[i] + 56) * s.length, vs[i] + s.lift + s.arch * archShape[i]};
  }
  // The spline needs a point beyond each end; both are made by extending the end segment by half
  // its length.
  knots[0] = knots[1] + (knots[1] + knots[2] * -1) * 0.5;
  knots[6] = knots[5] + (knots[5] + knots[4] * -1) * 0.5;

  std::vector<Uv> centre;
  std::vector<double> width;
  constexpr int kSamplesPerSpan = 10;
  for (int span = 0; span < 4; ++span) {
    for (int k = 0; k < kSamplesPerSpan; ++k) {
      const double t = k / static_cast<double>(kSamplesPerSpan);
      centre.push_back(catmullRom(knots[span], knots[span + 1], knots[span + 2], knots[span + 3], t));
    }
  }
  // The spans stop at t = 0.9 so that shared knots are not sampled twice, which leaves the final
  // knot to be added here. That makes 41 samples.
  centre.push_back(knots[5]);
  const size_t n = centre.size();
  for (size_t i = 0; i < n; ++i) {
    const double t = i / static_cast<double>(n - 1);
    // Rounded head at the inner end (a quarter ellipse), full body, then a taper to the tail.
    const double h = std::max(0.0, 1.0 - t / 0.09);
    // At the very start h is 1, and the floor of 0.04 leaves a fifth of the thickness instead of a
    // sharp point. Full width is reached at t = 0.09.
    const double head = std::sqrt(std::max(0.04, 1.0 - h * h));
    // From t = 0.55 the width falls in a straight line to s.tail at the end, for example from 11
    // to 3. Thickness is a divisor and must not be zero.
    const double body = t < 0.55 ? 1.0 : 1.0 - (t - 0.55) / 0.45 * (1.0 - s.tail / s.thickness);
    width.push_back(s.thickness * head * body);
  }

  bandPath(cr, eye, centre, width);
  const Point a = eye.at(centre.front().u, centre.front().v);
  const Point b = eye.at(centre.back().u, centre.back().v);
  // The gradient runs from the inner to the outer end through eye.at points, so both brows are
  // lighter beside the nose.
  cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  addStop(p, 0.0, lighter(s.colour, 0.28));
  addStop(p, 0.35, s.colour);
  addStop(p, 1.0, darker(s.colour, 0.12));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  style::setColor(cr, darker(s.colour, 0.45));
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  // Hair strokes: always a few near the head; all along for a feathered brow.
  const int strokes = s.feathered ? 16 : 5;
  for (int i = 0; i < strokes; ++i) {
    // A plain brow gets hairs at 0.04 to 0.24 of its length, which are samples 1, 3, 5, 7 and 9 of
    // the 41. A feathered one spreads 16 along the whole length.
    const double f = s.feathered ? (i + 0.5) / strokes : 0.04 + 0.05 * i;
    const size_t k = static_cast<size_t>(f * (n - 1));
    const Uv c0 = centre[k];
    // The neighbours are clamped to the ends, as in bandPath, so the first and last samples stay
    // in range.
    const Uv dirAlong = normalized(centre[std::min(k + 1, n - 1)] + centre[k > 0 ? k - 1 : 0] * -1);
    const Uv up = normalOf(dirAlong);
    const double w = width[k];
    const Uv from = c0 + up * (-w * 0.42) + dirAlong * (-w * 0.15);
    // The band's edge lies at half the width, so 0.75 lets feathered hairs stick out above it
    // while 0.45 keeps plain ones within.
    const Uv to = c0 + up * (w * (s.feathered ? 0.75 : 0.45)) + dirAlong * (w * 0.35);
    cairo_new_path(cr);
    moveTo(cr, eye, from);
    lineTo(cr, eye, to);
    style::setColor(cr, s.feathered ? darker(s.colour, 0.35) : lighter(s.colour, 0.35), 0.7);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void drawEyeShadow(cairo_t* cr, const Eye& eye, const ShadowStyle& s) {
  cairo_save(cr);
  cairo_new_path(cr);
  moveTo(cr, eye, {-64, 0});
  curveTo(cr, eye, {-62, 68}, {48, 88}, {84, 22});
  curveTo(cr, eye, {76, 8}, {62, -4}, {52, -8});
  curveTo(cr, eye, {20, -22}, {-30, -20}, {-64, 0});
  cairo_close_path(cr);
  // This outline reaches past both corners of the eye and bounds the colour, the shimmer and the
  // fade alike until the final restore.
  cairo_clip(cr);

  // Colour and shimmer are collected in a separate layer, so the mask at the end can fade them
  // together.
  cairo_push_group(cr);
  const Point low = eye.at(0, 0);
  const Point high = eye.at(0, 74);
  cairo_pattern_t* g = cairo_pattern_create_linear(low.x, low.y, high.x, high.y);
  addStop(g, 0.0, s.lid, 0.95);
  addStop(g, 0.45, mix(s.lid, s.crease, 0.55), 0.92);
  addStop(g, 0.72, s.crease, 0.8);
  addStop(g, 1.0, s.crease, 0.0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  if (s.shimmer) {
    // The seed comes from the eye's position, so eyes at different places get their own scatter of
    // specks.
    Lcg rng(static_cast<std::uint32_t>(eye.centre.x * 7 + eye.centre.y));
    for (int i = 0; i < 34; ++i) {
      const Point q = eye.at(rng.range(-50, 66), rng.range(30, 62));
      cairo_arc(cr, q.x, q.y, rng.range(0.7, 1.6), 0, 2 * kPi);
      style::setColor(cr, style::kWhite, rng.range(0.5, 0.95));
      cairo_fill(cr);
    }
    const Point q = eye.at(40, 52);
    sceneStarPath(cr, q.x, q.y, 5, 1.6);
    style::setColor(cr, style::kWhite, 0.9);
    cairo_fill(cr);
  }
  cairo_pop_group_to_source(cr);
  // Fade out towards the ends, so the colour has soft edges.
  const Point mid = eye.at(8, 22);
  // Opacity is still 0.9 at 57 points from the middle and drops to zero at 82. The two tips of the
  // shape lie about 75 points away, where roughly a quarter of the colour is left.
  cairo_pattern_t* fade = cairo_pattern_create_radial(mid.x, mid.y, 0, mid.x, mid.y, 82);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0.7, 0, 0, 0, 0.9);
  cairo_pattern_add_color_stop_rgba(fade, 1.0, 0, 0, 0, 0);
  // The collected layer is the source here, and the mask uses nothing but the fade's alpha.
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_restore(cr);
}

void drawLips(cairo_t* cr, Point m, const LipStyle& s) {
  const double hw = s.width / 2;
  const double f = s.fullness;
  mouthPath(cr, m, s.width, f);
  // The path must survive this fill because the clip below is made from it.
  litFillPreserve(cr, s.colour, m.x - hw, m.y + 14 * f, m.x + hw, m.y - 20 * f, 0.25, 0.2);
  // The upper lip sits in its own shadow.
  cairo_save(cr);
  // The shadow shape is drawn larger than the lips, two points wider at either side and up to m.y
  // + 30, and the clip trims it to their edge.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, m.x - hw - 2, m.y + 2);
  cairo_curve_to(cr, m.x - 0.4 * hw, m.y - 3, m.x + 0.4 * hw, m.y - 3, m.x + hw + 2, m.y + 2);
  cairo_line_to(cr, m.x + hw + 2, m.y + 30);
  cairo_line_to(cr, m.x - hw - 2, m.y + 30);
  cairo_close_path(cr);
  style::setColor(cr, darker(s.colour, 0.5), 0.2);
  cairo_fill(cr);
  cairo_restore(cr);
  // The lips' path is gone after the shadow, so it is built again. Stroking after the restore
  // matters: inside the clip the outer half of the outline would be lost.
  mouthPath(cr, m, s.width, f);
  style::setColor(cr, darker(s.colour, 0.55));
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  // The line between the lips, with a little upturn at the corners: a smile.
  cairo_move_to(cr, m.x - hw - 3, m.y + 16);
  // The line dips to two points below m at the middle and ends at m.y + 16, three points outside
  // the mouth's corners, which themselves sit at m.y + 12.
  cairo_curve_to(cr, m.x - hw, m.y + 8, m.x - 0.45 * hw, m.y - 3, m.x, m.y - 2);
  cairo_curve_to(cr, m.x + 0.45 * hw, m.y - 3, m.x + hw, m.y + 8, m.x + hw + 3, m.y + 16);
  style::setColor(cr, darker(s.colour, 0.65));
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  // Shine on the lower lip, towards the light.
  cairo_save(cr);
  cairo_translate(cr, m.x - 0.22 * hw, m.y - 7 * f);
  cairo_scale(cr, 0.3 * hw, 2.8 * f);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  // Even a matte lip keeps some shine: gloss 0 gives 0.3 opacity, gloss 0.5 gives 0.55 and gloss 1
  // gives 0.8.
  style::setColor(cr, style::kWhite, 0.3 + 0.5 * s.gloss);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, m.x - 0.45 * hw, m.y + 7 * f);
  cairo_scale(cr, 0.12 * hw, 2.0 * f);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  style::setColor(cr, style::kWhite, 0.35 * s.gloss + 0.1);
  cairo_fill(cr);
  if (s.sparkle) {
    // The seed is fixed and positions are relative to m, so the sparkles keep their arrangement on
    // the lips wherever the mouth stands.
    Lcg rng(99);
    for (int i = 0; i < 9; ++i) {
      const double x = m.x + rng.range(-0.7, 0.7) * hw;
      const double y = m.y + rng.range(-14, 10) * f;
      sceneStarPath(cr, x, y, rng.range(1.6, 3.2), 0.7);
      style::setColor(cr, style::kWhite, 0.9);
      cairo_fill(cr);
    }
  }
}

void drawBlush(cairo_t* cr, Point c, double side, const BlushStyle& s) {
  // Strength 1 gives a peak opacity of 0.55, and 0.75 gives about 0.41.
  const double a = 0.55 * s.strength;
  switch (s.kind) {
    case BlushKind::Round:
      softSpot(cr, c.x, c.y, 44, 30, s.colour, a);
      break;
    case BlushKind::Swept:
      cairo_save(cr);
      cairo_translate(cr, c.x + side * 6, c.y + 4);
      // With y up, multiplying the angle by side lifts the outer end on both cheeks, by about 22
      // degrees.
      cairo_rotate(cr, side * 0.38);
      softSpot(cr, 0, 0, 50, 22, s.colour, a);
      cairo_restore(cr);
      break;
    case BlushKind::Hearts:
    case BlushKind::Freckles:
    case BlushKind::Stars: {
      // The spot behind the motifs is weakened to 70 percent so that they stand out.
      softSpot(cr, c.x, c.y, 42, 28, s.colour, a * 0.7);
      const Point spots[3] = {{c.x - 16, c.y + 6}, {c.x + 10, c.y + 12}, {c.x + side * 2, c.y - 10}};
      if (s.kind == BlushKind::Freckles) {
        Lcg rng(static_cast<std::uint32_t>(c.x));
        for (int i = 0; i < 9; ++i) {
          cairo_arc(cr, c.x + rng.range(-24, 24), c.y + rng.range(-10, 14), rng.range(1.2, 2.1), 0,
                    2 * kPi);
          style::setColor(cr, rgb255(170, 100, 70), 0.7);
          cairo_fill(cr);
        }
        // Leaves the switch, so freckles skip the loop for hearts and stars.
        break;
      }
      for (int i = 0; i < 3; ++i) {
        // The third motif, the one below the other two, is the largest.
        const double size = i == 2 ? 13 : 9;
        if (s.kind == BlushKind::Hearts) {
          sceneHeartPath(cr, spots[i].x, spots[i].y, size);
          style::setColor(cr, lighter(s.colour, 0.1));
        } else {
          sceneStarPath(cr, spots[i].x, spots[i].y, size * 0.6, size * 0.25);
          style::setColor(cr, rgb255(255, 214, 110));
        }
        cairo_fill_preserve(cr);
        style::setColor(cr, darker(s.colour, 0.45), 0.9);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
      }
      break;
    }
  }
}

// Covers an open eye that is already painted, so it has to be drawn after the eye white, iris and
// lashes.
void drawClosedEye(cairo_t* cr, const Eye& eye, const FaceLayout& face) {
  // The lid is the skin itself; a feathered rim lets it melt into the face around it.
  cairo_pattern_t* skin = createSkinPattern(face);
  // Pairs of line width and opacity. Half of each stroke lies outside the lid, so the cover adds
  // up in steps: about 76 percent within 1.5 points of the edge, 51 percent up to 3 and 25 percent
  // up to 4.5.
  constexpr double kFeather[3][2] = {{9, 0.25}, {6, 0.35}, {3, 0.5}};
  for (const auto& f : kFeather) {
    cairo_push_group(cr);
    closedLidPath(cr, eye);
    // Popping the group replaces the source, so the skin has to be set again on each pass and once
    // more for the fill.
    cairo_set_source(cr, skin);
    cairo_set_line_width(cr, f[0]);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, f[1]);
  }
  closedLidPath(cr, eye);
  cairo_set_source(cr, skin);
  cairo_fill(cr);
  cairo_pattern_destroy(skin);

  // The rounded lid: a little shade under its middle.
  cairo_save(cr);
  closedLidPath(cr, eye);
  // The shade is 62 points wide to either side and would otherwise spill over the lid's corners.
  cairo_clip(cr);
  const Point bulge = eye.at(6, -10);
  softSpot(cr, bulge.x, bulge.y, 62, 20, style::kSkinShade, 0.45);
  cairo_restore(cr);

  // Lid crease.
  cairo_new_path(cr);
  moveTo(cr, eye, {-40, 20});
  curveTo(cr, eye, {-15, 36}, {25, 38}, {48, 20});
  style::setColor(cr, darker(style::kSkinShade, 0.3), 0.55);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  // The closed lash line curves down, with lashes hanging from its outer half.
  constexpr Uv kClosed[4] = {{-50, -2}, {-22, -20}, {24, -20}, {56, 4}};
  std::vector<Uv> centre;
  std::vector<double> width;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    centre.push_back(bezier(kClosed, t));
    // Thickness swells from 2.2 to 4.8 at t of about 0.42 and is back at 2.2 from t = 0.83 on,
    // where the min holds the sine at its end.
    width.push_back(2.2 + 2.6 * std::sin(kPi * std::min(1.0, t * 1.2)));
  }
  style::setColor(cr, kLashBlack);
  bandPath(cr, eye, centre, width);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    const double t = 0.5 + 0.13 * i;
    const Uv tangent = bezierTangent(kClosed, t);
    // This curve runs from inner to outer, so its normal points up and is turned round to let the
    // lashes hang.
    const Uv down = normalOf(tangent) * -1;
    const Uv dir = normalized(down + tangent * (0.2 + 0.5 * t));
    // Lengths grow outward, from 10.5 points at t = 0.5 to about 11.7 at t = 0.89.
    lashPath(cr, eye, bezier(kClosed, t), dir, tangent, 9 + 3 * t, 0.4, 2.2);
    cairo_fill(cr);
  }
}

void drawUnderEyeMark(cairo_t* cr, const Eye& eye) {
  // Tired eyes: a soft bluish shadow along the lower lid, no line or shape to it.
  constexpr Rgb kShadow = rgb255(150, 118, 160);
  for (int i = 0; i <= 6; ++i) {
    const double t = i / 6.0;
    // Seven spots follow a shallow arc from u = -30 to 40 that sinks from v = -30 to -36 in the
    // middle. They stand under 12 points apart but reach 22 to each side, so they blend into one
    // smear.
    const Point p = eye.at(-30 + 70 * t, -30 - 6 * std::sin(kPi * t));
    softSpot(cr, p.x, p.y, 22, 11, kShadow, 0.2);
  }
}

}  // namespace assetgen::face
