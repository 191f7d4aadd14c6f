// The face's features and the makeup looks that change them. Each drawing works in scene
// coordinates (y up) at the eye, mouth or cheek it is given, so the same code draws the spa
// layers, the makeup layers and the item icons (which place a virtual eye on the icon).
#pragma once

#include <array>

#include "FaceGeometry.hpp"
#include "FacePaint.hpp"

namespace assetgen::face {

struct LensStyle {
  Rgb outer;   // limbal ring
  Rgb mid;     // the iris colour
  Rgb inner;   // the light ring around the pupil
  bool sparkle = false;
};

struct LashStyle {
  Rgb colour;
  double lineWidth;  // the lid line
  int count;         // lashes on the upper lid
  double length;
  double curl;       // how far a lash bends outward
  double wing;       // length of the liner wing at the outer corner
  int lower;         // lashes on the lower lid
  double from;       // where along the lid the lashes start (0 inner corner, 1 outer)
  double lineFrom = 0.0;  // where the lid line starts
};

struct BrowStyle {
  Rgb colour;
  double thickness;
  double arch;   // extra height of the arch, points
  double lift;   // whole brow up (+) or down (-)
  double length; // 1 = natural length
  double tail;   // width of the tail end
  bool feathered;
};

struct ShadowStyle {
  Rgb lid;
  Rgb crease;
  bool shimmer;
};

struct LipStyle {
  Rgb colour;
  double width;
  double fullness;
  double gloss;  // 0 matte .. 1 glossy
  bool sparkle;
};

enum class BlushKind { Round, Swept, Hearts, Freckles, Stars };

struct BlushStyle {
  Rgb colour;
  BlushKind kind;
  double strength;
};

// The looks in item order (index 0 is item 1); the spa face wears index 0 of each.
extern const std::array<LensStyle, 9> kLensStyles;
extern const std::array<LashStyle, 10> kLashStyles;
extern const std::array<ShadowStyle, 10> kShadowStyles;
extern const std::array<BrowStyle, 10> kBrowStyles;
extern const std::array<LipStyle, 9> kLipStyles;
extern const std::array<BlushStyle, 10> kBlushStyles;
// The spa's own lashes: a slim lid line, so the makeup lashes drawn over it cover it.
extern const LashStyle kSpaLashes;

// Skin fill shared by the girl and everything that must blend into her skin.
cairo_pattern_t* createSkinPattern(const FaceLayout& face);

void drawEyeWhite(cairo_t* cr, const Eye& eye);
void drawIris(cairo_t* cr, const Eye& eye, const LensStyle& style);
void drawLashes(cairo_t* cr, const Eye& eye, const LashStyle& style);
void drawBrow(cairo_t* cr, const Eye& eye, const BrowStyle& style);
void drawEyeShadow(cairo_t* cr, const Eye& eye, const ShadowStyle& style);
void drawLips(cairo_t* cr, Point mouth, const LipStyle& style);
void drawBlush(cairo_t* cr, Point cheek, double side, const BlushStyle& style);
void drawClosedEye(cairo_t* cr, const Eye& eye, const FaceLayout& face);
void drawUnderEyeMark(cairo_t* cr, const Eye& eye);

// The two eyes in the order left, right.
inline std::array<const Eye*, 2> eyesOf(const FaceLayout& face) { return {&face.left, &face.right}; }

}  // namespace assetgen::face
