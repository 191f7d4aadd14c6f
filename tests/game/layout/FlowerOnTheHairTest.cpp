// The hair flower stands at one place whatever the hair style: on every style, each of the eight
// flowers rests on hair or stands out past the head, and never on her face.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenPicture.hpp"
#include "engine/scene/Sprite.hpp"
#include "game/common/NodeTable.hpp"

namespace {

using engine::Color4B;
using layouttest::Screen;

bool differ(Color4B a, Color4B b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24; }
bool skinLike(Color4B c, Color4B skin) {
  return std::abs(c.r - skin.r) <= 30 && std::abs(c.g - skin.g) <= 30 && std::abs(c.b - skin.b) <= 30;
}
// Bare forehead, between the eyebrows and any hairline (canvas pixels from the top).
constexpr int kForeheadX = 355, kForeheadRow = 129;

class FlowerOnTheHair : public layouttest::ScreenPicture, public ::testing::WithParamInterface<int> {
 protected:
  engine::Sprite* sprite(const std::string& name) { return static_cast<engine::Sprite*>(member(name)); }

  // The canvas's pixels as drawn now, row by row from the top.
  std::vector<Color4B> frame() {
    std::vector<Color4B> out;
    const std::shared_ptr<engine::Texture> drawn = picture();
    if (drawn == nullptr) return out;
    out.reserve(std::size_t(kCanvasWidth) * kCanvasHeight);
    for (int y = 0; y < kCanvasHeight; ++y) {
      for (int x = 0; x < kCanvasWidth; ++x) out.push_back(testsupport::pixelAt(*drawn, x, y));
    }
    return out;
  }
};

TEST_P(FlowerOnTheHair, EveryFlowerRestsOnTheHairOrStandsOutNeverOnTheFace) {
  openScreen(Screen::Dressup);
  engine::Sprite* hair = sprite("hair_layer");
  engine::Sprite* flower = sprite("flower_layer");
  engine::Sprite* body = sprite("body");
  ASSERT_TRUE(hair != nullptr && flower != nullptr && body != nullptr);
  hair->setTexture(layout::numbered("hair_use_%d.png", GetParam()));

  flower->setVisible(false);
  const std::vector<Color4B> withHair = frame();
  hair->setVisible(false);
  const std::vector<Color4B> bare = frame();
  body->setVisible(false);
  const std::vector<Color4B> backdrop = frame();
  ASSERT_FALSE(withHair.empty() || bare.empty() || backdrop.empty());

  // Where the flowers cover the backdrop, together.
  std::vector<bool> underAFlower(backdrop.size(), false);
  flower->setVisible(true);
  for (int f = 1; f <= 8; ++f) {
    flower->setTexture(layout::numbered("flower_use_%d.png", f));
    const std::vector<Color4B> shown = frame();
    ASSERT_EQ(shown.size(), backdrop.size());
    for (std::size_t i = 0; i < shown.size(); ++i) underAFlower[i] = underAFlower[i] || differ(shown[i], backdrop[i]);
  }

  // Her skin shows wherever the hair leaves it; her outlines and the backdrop are no face.
  const Color4B skin = bare[std::size_t(kForeheadRow) * kCanvasWidth + kForeheadX];
  int onHair = 0, onTheFace = 0;
  for (std::size_t i = 0; i < backdrop.size(); ++i) {
    if (!underAFlower[i]) continue;
    if (differ(withHair[i], bare[i])) {
      ++onHair;
    } else if (differ(bare[i], backdrop[i]) && skinLike(bare[i], skin)) {
      ++onTheFace;
    }
  }
  EXPECT_EQ(onTheFace, 0) << "flower pixels over her bare skin";
  EXPECT_GT(onHair, 1000) << "the flowers barely touch the hair";
}

INSTANTIATE_TEST_SUITE_P(HairStyles, FlowerOnTheHair, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& style) {
                           return "hair_use_" + std::to_string(style.param);
                         });

}  // namespace
