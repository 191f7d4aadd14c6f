// The generated face and figure parts, placed as the play areas place them, land on the girl:
// at a probe point the skin shows while the part is hidden, and the part's own colour shows
// once it is there (eye whites, lips, foam), or the other way round for the closed lids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Layouts.hpp"
#include "NodeTable.hpp"
#include "engine/app/Director.hpp"
#include "engine/app/GLView.hpp"
#include "engine/core/Files.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "support/Pixels.hpp"

namespace {

using compose::Edit;
using engine::Color4B;
using engine::Vec2;

enum class Look { Skin, NotSkin, White, Lips };

struct Probe {
  const char* name;
  const compose::Layout& (*layout)();
  std::vector<Edit> state;           // the screen's state before the part is toggled
  std::vector<const char*> part;     // the members that make the part
  Vec2 point;                        // design point on the part
  Look withPart;
  Look withoutPart;
  Vec2 skin;                         // a point of bare skin on the same face, for reference
};

std::ostream& operator<<(std::ostream& out, const Probe& p) { return out << p.name; }

constexpr Vec2 kSpaForehead{370, 700};
constexpr Vec2 kMakeupForehead{320, 700};
constexpr Vec2 kDressupForehead{355, 895};

// The spa face with dirt, marks, pimples and hairs gone, so bare skin shows between the parts.
std::vector<Edit> spaClean() {
  std::vector<Edit> edits{compose::setVisible("dirty_mask", false)};
  for (int i = 1; i <= 6; ++i) edits.push_back(compose::setScale("pimple_" + std::to_string(i), 0.0f));
  for (int i = 1; i <= 8; ++i) edits.push_back(compose::setScale("plucker_hair_" + std::to_string(i), 0.0f));
  return edits;
}

std::vector<Edit> also(std::vector<Edit> edits, Edit more) {
  edits.push_back(std::move(more));
  return edits;
}

const Probe kProbes[] = {
    {"SpaLeftEyeWhite", &compose::spaLayout, spaClean(), {"left_white", "left_lens", "left_lash"}, {214, 600},
     Look::White, Look::Skin, kSpaForehead},
    {"SpaRightEyeWhite", &compose::spaLayout, spaClean(), {"right_white", "right_lens", "right_lash"}, {524, 600},
     Look::White, Look::Skin, kSpaForehead},
    {"SpaLips", &compose::spaLayout, spaClean(), {"lips"}, {372, 414}, Look::Lips, Look::Skin, kSpaForehead},
    {"SpaFoamOnTheCheek", &compose::spaLayout, also(spaClean(), compose::setOpacity("soap_mask", 255)), {"soap_mask"},
     {262, 490}, Look::White, Look::Skin, kSpaForehead},
    {"SpaClosedLidOverTheLeftEye", &compose::spaLayout, also(spaClean(), compose::setVisible("close_eye")),
     {"close_eye"}, {258, 602}, Look::Skin, Look::NotSkin, kSpaForehead},
    {"SpaClosedLidOverTheRightEye", &compose::spaLayout, also(spaClean(), compose::setVisible("close_eye")),
     {"close_eye"}, {480, 602}, Look::Skin, Look::NotSkin, kSpaForehead},
    {"MakeupLeftEyeWhite", &compose::makeupLayout, {}, {"left_white", "lens_layer", "left_lash", "eye_lash_layer"},
     {161, 601}, Look::White, Look::Skin, kMakeupForehead},
    {"MakeupRightEyeWhite", &compose::makeupLayout, {}, {"right_white", "lens_layer", "eye_lash_layer"}, {476, 601},
     Look::White, Look::Skin, kMakeupForehead},
    {"MakeupLips", &compose::makeupLayout, {}, {"lips_layer"}, {322, 425}, Look::Lips, Look::Skin, kMakeupForehead},
    {"DressupLeftEyeWhite", &compose::dressupLayout, {}, {"left_eye_white", "left_lens", "right_lash"}, {320, 914},
     Look::White, Look::Skin, kDressupForehead},
    {"DressupRightEyeWhite", &compose::dressupLayout, {}, {"right_eye_white", "right_lens", "right_lash"}, {388, 914},
     Look::White, Look::Skin, kDressupForehead},
    {"DressupLips", &compose::dressupLayout, {}, {"lips"}, {356, 872}, Look::Lips, Look::Skin, kDressupForehead},
};

bool nearSkin(Color4B c, Color4B skin) {
  return std::abs(c.r - skin.r) <= 45 && std::abs(c.g - skin.g) <= 45 && std::abs(c.b - skin.b) <= 45;
}

::testing::AssertionResult looks(Look look, Color4B c, Color4B skin) {
  bool ok = false;
  const char* what = "";
  switch (look) {
    case Look::Skin:
      ok = nearSkin(c, skin);
      what = "skin";
      break;
    case Look::NotSkin:
      ok = !nearSkin(c, skin);
      what = "anything but skin";
      break;
    case Look::White:
      // Eye whites and foam: bright and nearly grey, where skin is warm.
      ok = std::min({c.r, c.g, c.b}) >= 225 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= 20;
      what = "white";
      break;
    case Look::Lips:
      ok = c.r - c.g >= 60 && !nearSkin(c, skin);
      what = "lip colour";
      break;
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << c << " is not " << what << " (skin here is " << skin << ")";
}

class PartsOnTheFace : public ::testing::TestWithParam<Probe> {
 protected:
  PartsOnTheFace() {
    auto& director = engine::Director::instance();
    director.setOpenGLView(engine::GLView::create("compose-test"));
    director.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    engine::Files::setAssetRoot(QUILLABY_ASSET_DIR);
    renderer = engine::Renderer::headless(768, 1024);
  }
  ~PartsOnTheFace() override {
    renderer.reset();
    engine::Director::instance().reset();
  }

  // Draws the composition and reads the colours at the design points back.
  std::vector<Color4B> pixels(const compose::Composition& composition, std::initializer_list<Vec2> points) {
    composition.draw(*renderer);
    const std::shared_ptr<engine::Texture> picture = renderer->readPixels();
    std::vector<Color4B> out;
    if (picture == nullptr) {
      ADD_FAILURE() << "no pixels read back";
      return std::vector<Color4B>(points.size());
    }
    for (Vec2 p : points) out.push_back(testsupport::pixelAt(*picture, int(p.x), 1023 - int(p.y)));
    return out;
  }

  std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(PartsOnTheFace, ShowOnTheSkinWhereTheyBelong) {
  const Probe& probe = GetParam();
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(QUILLABY_ASSET_DIR) / "character.png"))
      << "the generated art is missing from " << QUILLABY_ASSET_DIR;
  compose::Composition composition(probe.layout());
  composition.apply(probe.state);
  ASSERT_EQ(composition.problems(), 0);

  const std::vector<Color4B> shown = pixels(composition, {probe.point, probe.skin});
  std::vector<Edit> hide;
  for (const char* member : probe.part) hide.push_back(compose::setVisible(member, false));
  composition.apply(hide);
  const std::vector<Color4B> hidden = pixels(composition, {probe.point, probe.skin});

  EXPECT_TRUE(looks(probe.withPart, shown[0], shown[1])) << "with the part";
  EXPECT_TRUE(looks(probe.withoutPart, hidden[0], hidden[1])) << "without the part";
}

INSTANTIATE_TEST_SUITE_P(Probes, PartsOnTheFace, ::testing::ValuesIn(kProbes),
                         [](const ::testing::TestParamInfo<Probe>& param) { return std::string(param.param.name); });

}  // namespace
