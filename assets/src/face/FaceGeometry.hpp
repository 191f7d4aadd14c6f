// Where the girl's face lies on the 768 x 1024 design canvas, for the spa and the makeup scenes.
// All coordinates here are design points with y up (the game's convention); every face layer
// is drawn in these coordinates and converted to its own image through its placement, so that
// each picture lands on the face wherever the game puts it. The geometry is defined once for
// the spa; the makeup scene shows the same girl shifted, with its own eye, brow and lip spots.
#pragma once

#include <cairo.h>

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

// Shapes of the eye white, in the eye's frame; shared by lids, lenses and masks.
// Each lid edge is one cubic curve of (u, v) control points; the upper runs inner to outer.
inline constexpr double kUpperLid[4][2] = {{-55, -3}, {-51, 48}, {34, 60}, {59, 6}};
inline constexpr double kLowerLid[4][2] = {{59, 6}, {49, -32}, {-36, -38}, {-55, -3}};
inline constexpr double kIrisRadius = 31.0;
inline constexpr double kIrisDrop = 2.0;  // iris centre below the white's centre

// Image placements of the spa layers (positions from the scene's layout, sizes ours).
namespace spa {
inline constexpr Placement kCharacter{413, 620, 690, 1240};
inline constexpr Placement kTowel{409, 638, 540, 724};
inline constexpr Placement kLeftWhite{258, 604, 120, 92};
inline constexpr Placement kRightWhite{480, 604, 120, 92};
inline constexpr Placement kLeftLens{258, 602, 68, 68};
inline constexpr Placement kRightLens{480, 602, 68, 68};
inline constexpr Placement kLeftLash{256, 601, 156, 140};
inline constexpr Placement kRightLash{480, 601, 156, 140};
inline constexpr Placement kEyeBrow{403, 636, 440, 156};
inline constexpr Placement kCloseEye{364, 609, 400, 150};
inline constexpr Placement kLips{412, 615, 180, 456};
inline constexpr Placement kFaceMask{375, 545, 420, 530};
inline constexpr Placement kEyeMarkLeft{256, 568, 128, 48};
inline constexpr Placement kEyeMarkRight{473, 568, 136, 48};
inline constexpr Placement kLeftEyeSlice{249.220947, 584.88031, 164, 164};
inline constexpr Placement kRightEyeSlice{475.848755, 583.881958, 164, 164};
inline constexpr double kHairScale = 0.8;

inline constexpr Point kHairs[8] = {
    {414.948761, 659.757324}, {445.897919, 673.734375}, {478.843781, 678.726135},
    {510.791351, 679.724548}, {210.284912, 682.719604}, {238.238998, 683.718018},
    {266.193085, 678.726135}, {296.14389, 667.744202}};
inline constexpr Point kPimples[6] = {{434.915955, 727.645813}, {314.11438, 739.62616},
                                      {219.270157, 518.988525}, {254.212753, 440.118073},
                                      {487.829071, 434.127899}, {429.924133, 518.988525}};
inline constexpr Point kDrops[5] = {{205.293106, 540.952454}, {333.083221, 743.619568},
                                    {471.855286, 718.660583}, {466.863495, 508.006592},
                                    {528.761841, 449.103302}};
}  // namespace spa

// Image placements of the makeup layers; every look of one category shares its size.
namespace makeup {
inline constexpr Placement kCharacter{363, 631, spa::kCharacter.w, spa::kCharacter.h};
inline constexpr Placement kTowel{361, 636, spa::kTowel.w, spa::kTowel.h};
inline constexpr Placement kLeftWhite{205, 605, spa::kLeftWhite.w, spa::kLeftWhite.h};
inline constexpr Placement kRightWhite{432, 605, spa::kRightWhite.w, spa::kRightWhite.h};
inline constexpr Placement kLeftLash{207, 600, spa::kLeftLash.w, spa::kLeftLash.h};
inline constexpr Placement kBrows{314, 661, 392, 120};
inline constexpr Placement kShadow{319, 626, 400, 124};
inline constexpr Placement kLens{317, 602, 300, 76};
inline constexpr Placement kLashes{317.109467, 616.82782, 404, 156};
inline constexpr Placement kLips{325, 425, 150, 92};
inline constexpr Placement kBlush{321, 473, 336, 128};
}  // namespace makeup

}  // namespace assetgen::face
