// Where the girl's face lies on the 768 x 1024 design canvas, for the spa and the makeup scenes.
// Where each layer's picture stands comes from the screens' node tables.
// All coordinates here are design points with y up (the game's convention); every face layer
// is drawn in these coordinates and converted to its own image through its placement, so that
// each picture lands on the face wherever the game puts it. The geometry is defined once for
// the spa; the makeup scene shows the same girl shifted, with its own eye, brow and lip spots.
#pragma once

#include <cairo.h>

#include <string_view>

#include "LayoutRows.hpp"
#include "game/makeup/MakeupLayout.hpp"
#include "game/spa/SpaLayout.hpp"

namespace assetgen::face {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// Where the game puts an image (centre anchor) and how large we make it, in points.
struct Placement {
  double x = 0.0;
  double y = 0.0;
  int w = 0;
  int h = 0;
};

// Makes the context draw in scene coordinates (y up) onto the image of the given placement.
void useSceneCoordinates(cairo_t* cr, const Placement& placement);

// One eye: centre of the eye white and which way is outward (-1 left eye, +1 right eye).
struct Eye {
  Point centre;
  double side = 1.0;

  // A point given in the eye's own frame: u outward from the nose, v up.
  Point at(double u, double v) const { return {centre.x + side * u, centre.y + v}; }
};

// Everything that depends on where the face stands in one scene.
struct FaceLayout {
  Point shift;  // how far the head (character and towel images) sits from its spa place
  Eye left;
  Eye right;
  Point mouth;
  Point leftCheek;
  Point rightCheek;

  // A point of the head drawn in spa coordinates, moved to this scene.
  Point head(double x, double y) const { return {x + shift.x, y + shift.y}; }
};

const FaceLayout& spaFace();
const FaceLayout& makeupFace();

// Path builders (scene coordinates). Each starts a new sub-path and closes it.
void eyeWhitePath(cairo_t* cr, const Eye& eye);
void upperLidCurve(cairo_t* cr, const Eye& eye);  // open curve, inner to outer
void closedLidPath(cairo_t* cr, const Eye& eye);  // what a closed eye covers, lashes included
void faceSkinPath(cairo_t* cr, const FaceLayout& face);
// The lower edge of the hair towel as it sits in the spa, closed upward over the head.
void towelCoverPath(cairo_t* cr, const FaceLayout& face);
void mouthPath(cairo_t* cr, Point mouth, double width, double fullness);
// The ear on one side (-1 left, +1 right) as a closed sub-path, and the fold inside it.
void earPath(cairo_t* cr, const FaceLayout& face, double side);
void earFoldCurve(cairo_t* cr, const FaceLayout& face, double side);
// The small curve under the tip of the nose (open).
void noseCurve(cairo_t* cr, const FaceLayout& face);
// The lifted cheeks beside a smiling mouth of the given width (two open curves).
void smileCornerCurves(cairo_t* cr, Point mouth, double width);

// Shapes of the eye white, in the eye's frame; shared by lids, lenses and masks.
// Each lid edge is one cubic curve of (u, v) control points; the upper runs inner to outer.
inline constexpr double kUpperLid[4][2] = {{-55, -3}, {-51, 48}, {34, 60}, {59, 6}};
inline constexpr double kLowerLid[4][2] = {{59, 6}, {49, -32}, {-36, -38}, {-55, -3}};
inline constexpr double kIrisRadius = 34.0;
inline constexpr double kIrisDrop = 2.0;  // iris centre below the white's centre

// Where the game puts a layer's picture (a row of its node table) with the size we make it.
constexpr Placement placed(const layout::NodeRow& row, int w, int h) { return {row.at.x, row.at.y, w, h}; }

// Image placements of the spa layers: positions from the spa's node table, sizes ours.
namespace spa {
constexpr const layout::NodeRow& row(std::string_view member) { return rowOf(spa_layout::kNodes, member); }
inline constexpr Placement kCharacter = placed(row("character"), 690, 1262);
inline constexpr Placement kTowel = placed(row("towel"), 540, 724);
inline constexpr Placement kLeftWhite = placed(row("left_white"), 120, 92);
inline constexpr Placement kRightWhite = placed(row("right_white"), 120, 92);
inline constexpr Placement kLeftLens = placed(row("left_lens"), 68, 68);
inline constexpr Placement kRightLens = placed(row("right_lens"), 68, 68);
inline constexpr Placement kLeftLash = placed(row("left_lash"), 156, 140);
inline constexpr Placement kRightLash = placed(row("right_lash"), 156, 140);
inline constexpr Placement kEyeBrow = placed(row("eye_brow"), 440, 156);
inline constexpr Placement kCloseEye = placed(row("close_eye"), 400, 150);
inline constexpr Placement kLips = placed(row("lips"), 180, 456);
// The dirt, the foam and the two cream masks share one place.
inline constexpr Placement kFaceMask = placed(row("dirty_mask"), 420, 530);
inline constexpr Placement kEyeMarkLeft = placed(row("eye_sujan_left"), 128, 48);
inline constexpr Placement kEyeMarkRight = placed(row("eye_sujan_right"), 136, 48);
inline constexpr Placement kLeftEyeSlice = placed(row("left_eye_slice"), 164, 164);
inline constexpr Placement kRightEyeSlice = placed(row("right_eye_slice"), 164, 164);
}  // namespace spa

// Image placements of the makeup layers: positions from the makeup's node table; every look of
// one category shares its size, and the head and eye parts keep the spa's sizes.
namespace makeup {
constexpr const layout::NodeRow& row(std::string_view member) { return rowOf(::makeup::kHeadRows, member); }
// A category of the makeup's table by its face layer ("lens_layer", ...): its patterns and count.
constexpr const ::makeup::Category& category(std::string_view layer) {
  return entryOf(::makeup::kCategories, &::makeup::Category::layer, layer);
}
inline constexpr Placement kCharacter = placed(row("character"), spa::kCharacter.w, spa::kCharacter.h);
inline constexpr Placement kTowel = placed(row("towel"), spa::kTowel.w, spa::kTowel.h);
inline constexpr Placement kLeftWhite = placed(row("left_white"), spa::kLeftWhite.w, spa::kLeftWhite.h);
inline constexpr Placement kRightWhite = placed(row("right_white"), spa::kRightWhite.w, spa::kRightWhite.h);
inline constexpr Placement kLeftLash = placed(row("left_lash"), spa::kLeftLash.w, spa::kLeftLash.h);
inline constexpr Placement kBrows = placed(row("eye_brow_layer"), 392, 120);
inline constexpr Placement kShadow = placed(row("eye_shadow_layer"), 400, 124);
inline constexpr Placement kLens = placed(row("lens_layer"), 300, 76);
inline constexpr Placement kLashes = placed(row("eye_lash_layer"), 404, 156);
inline constexpr Placement kLips = placed(row("lips_layer"), 150, 92);
inline constexpr Placement kBlush = placed(row("blush_layer"), 336, 128);
}  // namespace makeup

}  // namespace assetgen::face
