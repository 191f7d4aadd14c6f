// The applied makeup looks: one face layer image per item, drawn at the makeup scene's eyes,
// mouth and cheeks. Every look of a category shares its category's canvas, since the game swaps
// only the layer's picture.
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "FaceParts.hpp"
#include "SceneImage.hpp"

namespace assetgen::face {
namespace {

// The face parts define one style per item of each category.
template <class Styles>
constexpr bool oneStylePerItem(std::string_view layer) {
  return std::tuple_size_v<std::remove_cvref_t<Styles>> == static_cast<std::size_t>(makeup::category(layer).count);
}
static_assert(oneStylePerItem<decltype(kLensStyles)>("lens_layer"));
static_assert(oneStylePerItem<decltype(kLashStyles)>("eye_lash_layer"));
static_assert(oneStylePerItem<decltype(kShadowStyles)>("eye_shadow_layer"));
static_assert(oneStylePerItem<decltype(kBrowStyles)>("eye_brow_layer"));
static_assert(oneStylePerItem<decltype(kLipStyles)>("lips_layer"));
static_assert(oneStylePerItem<decltype(kBlushStyles)>("blush_layer"));

// Registers the look of every item of the category of a face layer, under the table's names.
template <typename Draw>
void looks(Registry& registry, std::string_view layer, const Placement& placement, Draw draw) {
  const ::makeup::Category& category = makeup::category(layer);
  for (int k = 1; k <= category.count; ++k) {
    sceneImage(registry, layout::numbered(category.look_pattern, k), placement,
               [draw, k](cairo_t* cr) { draw(cr, static_cast<std::size_t>(k - 1)); });
  }
}

void registerLooks(Registry& registry) {
  const FaceLayout& face = makeupFace();
  auto onBothEyes = [](auto part, const auto& styles) {
    return [part, &styles](cairo_t* cr, std::size_t i) {
      for (const Eye* eye : eyesOf(makeupFace())) part(cr, *eye, styles[i]);
    };
  };
  looks(registry, "lens_layer", makeup::kLens, onBothEyes(&drawIris, kLensStyles));
  looks(registry, "eye_lash_layer", makeup::kLashes, onBothEyes(&drawLashes, kLashStyles));
  looks(registry, "eye_shadow_layer", makeup::kShadow, onBothEyes(&drawEyeShadow, kShadowStyles));
  looks(registry, "eye_brow_layer", makeup::kBrows, onBothEyes(&drawBrow, kBrowStyles));
  looks(registry, "lips_layer", makeup::kLips,
        [&face](cairo_t* cr, std::size_t i) { drawLips(cr, face.mouth, kLipStyles[i]); });
  looks(registry, "blush_layer", makeup::kBlush, [&face](cairo_t* cr, std::size_t i) {
    drawBlush(cr, face.leftCheek, -1.0, kBlushStyles[i]);
    drawBlush(cr, face.rightCheek, 1.0, kBlushStyles[i]);
  });
}

const bool registered = addGenerator("face-makeup-looks", &registerLooks);

}  // namespace
}  // namespace assetgen::face
