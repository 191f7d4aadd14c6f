// The spa face's features: eye whites, irises, lashes, brows, lips and the closed lids.
// The eye whites and the left lashes also serve the makeup scene, at its own positions.
#include "FaceParts.hpp"
#include "SceneImage.hpp"

namespace assetgen::face {
namespace {

void registerFeatures(Registry& registry) {
  const FaceLayout& face = spaFace();
  sceneImage(registry, "left_white.png", spa::kLeftWhite,
             [&face](cairo_t* cr) { drawEyeWhite(cr, face.left); });
  sceneImage(registry, "right_white.png", spa::kRightWhite,
             [&face](cairo_t* cr) { drawEyeWhite(cr, face.right); });
  sceneImage(registry, "left_lens.png", spa::kLeftLens,
             [&face](cairo_t* cr) { drawIris(cr, face.left, kLensStyles[0]); });
  sceneImage(registry, "right_lens.png", spa::kRightLens,
             [&face](cairo_t* cr) { drawIris(cr, face.right, kLensStyles[0]); });
  sceneImage(registry, "left_lash.png", spa::kLeftLash,
             [&face](cairo_t* cr) { drawLashes(cr, face.left, kSpaLashes); });
  sceneImage(registry, "right_lash.png", spa::kRightLash,
             [&face](cairo_t* cr) { drawLashes(cr, face.right, kSpaLashes); });
  sceneImage(registry, "eye_brow.png", spa::kEyeBrow, [&face](cairo_t* cr) {
    for (const Eye* eye : eyesOf(face)) drawBrow(cr, *eye, kBrowStyles[0]);
  });
  sceneImage(registry, "lips.png", spa::kLips,
             [&face](cairo_t* cr) { drawLips(cr, face.mouth, kLipStyles[0]); });
  sceneImage(registry, "close_eye.png", spa::kCloseEye, [&face](cairo_t* cr) {
    for (const Eye* eye : eyesOf(face)) drawClosedEye(cr, *eye, face);
  });
}

const bool registered = addGenerator("face-features", &registerFeatures);

}  // namespace
}  // namespace assetgen::face
