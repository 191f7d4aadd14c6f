// The applied makeup looks: one face layer image per item, drawn at the makeup scene's eyes,
// mouth and cheeks. Every look of a category shares its category's canvas, since the game swaps
// only the layer's picture.
#include <string>

#include "FaceParts.hpp"
#include "SceneImage.hpp"

namespace assetgen::face {
namespace {

// Registers one look per style, drawing it on both eyes.
template <typename Style, size_t N, typename Draw>
void bothEyes(Registry& registry, const char* pattern, const Placement& placement,
              const std::array<Style, N>& styles, Draw draw) {
  for (size_t i = 0; i < N; ++i) {
    sceneImage(registry, layout::numbered(pattern, static_cast<int>(i + 1)), placement, [&styles, i, draw](cairo_t* cr) {
      for (const Eye* eye : eyesOf(makeupFace())) draw(cr, *eye, styles[i]);
    });
  }
}

void registerLooks(Registry& registry) {
  const FaceLayout& face = makeupFace();
  bothEyes(registry, "lens_use_%d.png", makeup::kLens, kLensStyles, &drawIris);
  bothEyes(registry, "eye-lash-use_%d.png", makeup::kLashes, kLashStyles, &drawLashes);
  bothEyes(registry, "eye_shadow_use_%d.png", makeup::kShadow, kShadowStyles, &drawEyeShadow);
  bothEyes(registry, "eye_brow_use_%d.png", makeup::kBrows, kBrowStyles, &drawBrow);
  for (size_t i = 0; i < kLipStyles.size(); ++i) {
    sceneImage(registry, layout::numbered("lips_use_%d.png", static_cast<int>(i + 1)), makeup::kLips,
               [&face, i](cairo_t* cr) { drawLips(cr, face.mouth, kLipStyles[i]); });
  }
  for (size_t i = 0; i < kBlushStyles.size(); ++i) {
    sceneImage(registry, layout::numbered("eye_blush_use_%d.png", static_cast<int>(i + 1)), makeup::kBlush,
               [&face, i](cairo_t* cr) {
                 drawBlush(cr, face.leftCheek, -1.0, kBlushStyles[i]);
                 drawBlush(cr, face.rightCheek, 1.0, kBlushStyles[i]);
               });
  }
}

const bool registered = addGenerator("face-makeup-looks", &registerLooks);

}  // namespace
}  // namespace assetgen::face
