// The face parts of the real play-area screens, drawn with the generated art, land on the girl:
// at a probe point the skin shows while the part is hidden, and the part's own colour shows once
// it is there (eye whites, lips, foam, the robe), or the other way round for the closed lids. The screens'
// nodes are found by the names their dumps show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreenPicture.hpp"
#include "game/common/NodeTable.hpp"
#include "support/CaseNames.hpp"

namespace {

using engine::Color4B;
using engine::Vec2;

using layouttest::Screen;
enum class Look { Skin, NotSkin, White, Lips, Robe };

// One change to a node of the running screen, by its name.
struct Edit {
  enum class Kind { Visible, Opacity, Scale };
  std::string member;
  Kind kind;
  float value;
};

Edit hide(std::string member) { return {std::move(member), Edit::Kind::Visible, 0}; }
Edit show(std::string member) { return {std::move(member), Edit::Kind::Visible, 1}; }
Edit opaque(std::string member) { return {std::move(member), Edit::Kind::Opacity, 255}; }
Edit gone(std::string member) { return {std::move(member), Edit::Kind::Scale, 0}; }

struct Probe {
  const char* name;
  Screen screen;
  std::vector<Edit> state;        // the screen's state before the part is toggled
  std::vector<const char*> part;  // the nodes that make the part
  Vec2 point;                     // design point on the part
  Look withPart;
  Look withoutPart;
  Vec2 skin;  // a point of bare skin on the same face, for reference
};

constexpr Vec2 kSpaForehead{370, 700};
constexpr Vec2 kMakeupForehead{320, 700};
constexpr Vec2 kDressupForehead{355, 895};

// The spa face with dirt, pimples and stray hairs gone, so bare skin shows between the parts.
std::vector<Edit> spaClean() {
  std::vector<Edit> edits{hide("dirty_mask")};
  for (int i = 1; i <= 6; ++i) edits.push_back(gone(layout::numbered("pimple_%d", i)));
  for (int i = 1; i <= 8; ++i) edits.push_back(gone(layout::numbered("plucker_hair_%d", i)));
  return edits;
}

std::vector<Edit> also(std::vector<Edit> edits, Edit more) {
  edits.push_back(std::move(more));
  return edits;
}

const Probe kProbes[] = {
    {"SpaLeftEyeWhite", Screen::Spa, spaClean(), {"left_white", "left_lens", "left_lash"}, {214, 600}, Look::White,
     Look::Skin, kSpaForehead},
    {"SpaRightEyeWhite", Screen::Spa, spaClean(), {"right_white", "right_lens", "right_lash"}, {524, 600},
     Look::White, Look::Skin, kSpaForehead},
    {"SpaLips", Screen::Spa, spaClean(), {"lips"}, {372, 414}, Look::Lips, Look::Skin, kSpaForehead},
    {"SpaFoamOnTheCheek", Screen::Spa, also(spaClean(), opaque("soap_mask")), {"soap_mask"}, {262, 490},
     Look::White, Look::Skin, kSpaForehead},
    {"SpaClosedLidOverTheLeftEye", Screen::Spa, also(spaClean(), show("close_eye")), {"close_eye"}, {258, 602},
     Look::Skin, Look::NotSkin, kSpaForehead},
    {"SpaClosedLidOverTheRightEye", Screen::Spa, also(spaClean(), show("close_eye")), {"close_eye"}, {480, 602},
     Look::Skin, Look::NotSkin, kSpaForehead},
    {"MakeupLeftEyeWhite", Screen::Makeup, {}, {"left_white", "lens_layer", "left_lash", "eye_lash_layer"},
     {161, 601}, Look::White, Look::Skin, kMakeupForehead},
    {"MakeupRightEyeWhite", Screen::Makeup, {}, {"right_white", "lens_layer", "eye_lash_layer"}, {476, 601},
     Look::White, Look::Skin, kMakeupForehead},
    {"MakeupLips", Screen::Makeup, {}, {"lips_layer"}, {322, 425}, Look::Lips, Look::Skin, kMakeupForehead},
    // The makeup shows the close-up 11 points higher than the spa: her robe still meets the bottom.
    {"MakeupRobeReachesTheBottomEdge", Screen::Makeup, {}, {"character"}, {200, 2}, Look::Robe, Look::NotSkin,
     kMakeupForehead},
    // The figure reads with one lash, the right one, over both eyes.
    {"DressupLeftEyeWhite", Screen::Dressup, {}, {"left_eye_white", "left_lens", "right_lash"}, {320, 914},
     Look::White, Look::Skin, kDressupForehead},
    {"DressupRightEyeWhite", Screen::Dressup, {}, {"right_eye_white", "right_lens", "right_lash"}, {388, 914},
     Look::White, Look::Skin, kDressupForehead},
    {"DressupLips", Screen::Dressup, {}, {"lips"}, {356, 869}, Look::Lips, Look::Skin, kDressupForehead},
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
    case Look::Robe:
      // The bathrobe's warm cream, where the backdrop behind it is lavender.
      ok = c.r >= 235 && c.g >= 225 && c.b + 10 <= c.r;
      what = "the robe's cream";
      break;
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << c << " is not " << what << " (skin here is " << skin << ")";
}

class PartsOnTheFace : public layouttest::ScreenPicture, public ::testing::WithParamInterface<Probe> {
 protected:
  void apply(const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
      engine::Node* node = member(edit.member);
      if (node == nullptr) continue;
      switch (edit.kind) {
        case Edit::Kind::Visible: node->setVisible(edit.value != 0); break;
        case Edit::Kind::Opacity: node->setOpacity(static_cast<std::uint8_t>(edit.value)); break;
        case Edit::Kind::Scale: node->setScale(edit.value); break;
      }
    }
  }

  // Draws the running screen and reads the colours at the design points back.
  std::vector<Color4B> pixels(std::initializer_list<Vec2> points) {
    const std::shared_ptr<engine::Texture> drawn = picture();
    if (drawn == nullptr) return std::vector<Color4B>(points.size());
    std::vector<Color4B> out;
    for (Vec2 p : points) out.push_back(at(*drawn, int(p.x), int(p.y)));
    return out;
  }
};

TEST_P(PartsOnTheFace, ShowOnTheSkinWhereTheyBelong) {
  const Probe& probe = GetParam();
  ASSERT_NE(renderer, nullptr);
  openScreen(probe.screen);
  apply(probe.state);

  const std::vector<Color4B> shown = pixels({probe.point, probe.skin});
  for (const char* part : probe.part) apply({hide(part)});
  const std::vector<Color4B> hidden = pixels({probe.point, probe.skin});

  EXPECT_TRUE(looks(probe.withPart, shown[0], shown[1])) << "with the part";
  EXPECT_TRUE(looks(probe.withoutPart, hidden[0], hidden[1])) << "without the part";
}

INSTANTIATE_TEST_SUITE_P(Probes, PartsOnTheFace, ::testing::ValuesIn(kProbes),
                         testsupport::NamedAfter<&Probe::name>{});

}  // namespace
