// The dress-up girl's anatomy, shared by the body and by everything she wears.
// All coordinates are design points on the 768 x 1024 play area with y pointing DOWN
// (screen y = 1024 - the game's y). Each worn layer is drawn in these coordinates through
// `placeLayer`, so an item lands on the body wherever its layer sprite is centred.
#pragma once

#include "LayoutRows.hpp"
#include "Paint.hpp"
#include "game/dressup/DressupLayout.hpp"

#include <cairo.h>

#include <functional>
#include <string_view>
#include <vector>

namespace assetgen::dressup {

using paint::Pt;
using style::Rgb;

// Where the game centres each layer (game coordinates, y up) and its sprite scale, from the
// dress-up's node table.
struct LayerPlace {
  double x, y, scale;
};
constexpr LayerPlace placeOf(std::string_view member) {
  const layout::NodeRow& row = rowOf(::dressup::kFigure, member);
  return {row.at.x, row.at.y, row.k.x};
}
inline constexpr LayerPlace kBodyPlace = placeOf("body");
inline constexpr LayerPlace kLeftWhitePlace = placeOf("left_eye_white");
inline constexpr LayerPlace kRightWhitePlace = placeOf("right_eye_white");
inline constexpr LayerPlace kLeftLensPlace = placeOf("left_lens");
inline constexpr LayerPlace kRightLensPlace = placeOf("right_lens");
inline constexpr LayerPlace kLeftLashPlace = placeOf("left_lash");
inline constexpr LayerPlace kRightLashPlace = placeOf("right_lash");
inline constexpr LayerPlace kBrowPlace = placeOf("eyebrows");
inline constexpr LayerPlace kLipsPlace = placeOf("lips");
inline constexpr LayerPlace kShoesPlace = placeOf("shoes_layer");
inline constexpr LayerPlace kDressPlace = placeOf("dress_layer");
// Dress item 1 moves the dress layer here when it is applied (and it stays there).
inline constexpr LayerPlace kMovedDressPlace{400, 451, 1};
inline constexpr LayerPlace kNecklacePlace = placeOf("necklace_layer");
inline constexpr LayerPlace kEarringPlace = placeOf("earring_layer");
inline constexpr LayerPlace kHairPlace = placeOf("hair_layer");
inline constexpr LayerPlace kFlowerPlace = placeOf("flower_layer");

inline constexpr double kCanvasHeight = layout::kCanvasHeight;

// Sets up cairo so that drawing in figure coordinates lands at the right pixels of a layer
// canvas of w x h that the game centres at `place`.
inline void placeLayer(cairo_t* cr, int w, int h, LayerPlace place) {
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, 1.0 / place.scale, 1.0 / place.scale);
  cairo_translate(cr, -place.x, -(kCanvasHeight - place.y));
}

// Her face is the spa girl's, drawn from the same geometry (face/FaceGeometry.hpp) shrunk about
// the spot between her eyes: spa point (369, 604) lands on kFaceAnchor, kFaceScale times smaller,
// and the spa's y-up flips to the figure's y-down. The landmarks below follow from that mapping.
inline constexpr Pt kFaceAnchor{355, 110};
inline constexpr double kFaceScale = 0.225;
// Makes cairo take spa scene coordinates; paths built under it stay where they land after a
// cairo_restore, so that they can be filled and outlined at the figure's own line widths.
void useFaceFrame(cairo_t* cr);

// Landmarks, figure coordinates (y down).
inline constexpr double kAxis = 355;          // the body's vertical mid line
inline constexpr Pt kLeftEye{330, 110};       // centre of the eye on the picture's left
inline constexpr Pt kRightEye{380, 110};
inline constexpr Pt kMouth{355.7, 152.8};
inline constexpr Pt kLeftLobe{312, 121};      // where earrings hang from
inline constexpr Pt kRightLobe{399, 121};
inline constexpr Pt kFlowerSpot{401, 58};     // on the hair, top right of the head
inline constexpr double kNeckHalfW = 12;
inline constexpr double kNeckBaseY = 200;
inline constexpr double kChinY = 167;
inline constexpr double kBustY = 268;
inline constexpr double kWaistY = 332;
inline constexpr double kElbowY = 336;
inline constexpr double kHipY = 392;
inline constexpr double kCrotchY = 446;
inline constexpr double kKneeY = 640;
inline constexpr double kAnkleY = 860;
inline constexpr double kSoleY = 904;
// The feet stand a little apart: each foot's outline and every shoe drawn for it are moved out
// from the mid line by this much.
inline constexpr double kFootSpread = 4;
inline constexpr Pt kLeftFoot{342 - kFootSpread, 880};      // foot centres
inline constexpr Pt kRightFoot{368 + kFootSpread, 880};

// Outlines of the body, each a closed smooth path added to the current path.
void headPath(cairo_t* cr);
void torsoPath(cairo_t* cr, double grow = 0);
// side: -1 is the arm on the picture's left, +1 the one on the right.
void armPath(cairo_t* cr, int side, double grow = 0);
// Makes cairo draw in the right arm's coordinates onto the arm of that side as she holds it, for
// details that follow the upper arm (the elbow's crease) or the forearm (fingers, cuffs).
void useArmFrame(cairo_t* cr, int side);
void useForearmFrame(cairo_t* cr, int side);
// She stands with her weight on the right leg; the left knee, relaxed, comes in towards the other
// by this much at height y (0 at the hip and at the ankle, so the feet stand where the shoes are).
double kneeIn(int side, double y);
void legPath(cairo_t* cr, int side, double grow = 0);
// The right foot's outline mirrored for the left, at the mid line: draw it after moving out by
// side * kFootSpread, as the shoes' FootSpace does.
void footPath(cairo_t* cr, int side, double grow = 0);
void earPath(cairo_t* cr, int side);

// The torso's half width at height y (grow added), for garments that follow the body.
double torsoHalfWidth(double y);

// Zones around the ear lobes where earrings hang; hair leaves them free so that
// earrings (drawn under the hair) always show.
void earringZones(cairo_t* cr);

// Clip to everything except the given path builder (even-odd against a huge rectangle).
void clipOut(cairo_t* cr, const std::function<void(cairo_t*)>& path);

// Per-item drawing: the same function draws the worn look (in figure coordinates on the
// layer canvas) and the panel icon (scaled to fit). `line` is the outline width in the
// current user units, so icons keep crisp outlines however far they are scaled.
struct Pen {
  double line = 2.0;
  bool worn = true;  // false for icons: no body-dependent clipping
  // Set while an icon is being measured: drawings skip groups, whose paint has no bounds.
  bool measuring = false;
};
using ItemDraw = std::function<void(cairo_t*, const Pen&)>;

// Icon of an item on a soft rounded tile: draws `draw` once into a recording surface to
// measure it, then again scaled to fit the tile (keeping a sensible outline width).
void drawItemIcon(cairo_t* cr, int w, int h, Rgb tile, const ItemDraw& draw);

// Draws the item centred and scaled to fit the box (x, y, w, h).
void fitItem(cairo_t* cr, double x, double y, double w, double h, const ItemDraw& draw);

}  // namespace assetgen::dressup
