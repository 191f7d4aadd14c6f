// The spa and the makeup park their strip's back arrow just left of the canvas on the first page;
// the few points of its picture that still reach in must leave the canvas's edge as it is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenPicture.hpp"

namespace {

using layouttest::Screen;

class ParkedBackArrow : public layouttest::ScreenPicture, public ::testing::WithParamInterface<Screen> {};

TEST_P(ParkedBackArrow, LeavesTheCanvasLeftEdgeAsItIsWithout) {
  openScreen(GetParam());
  engine::Node* arrow = member("strip_back_button");
  ASSERT_NE(arrow, nullptr);
  const engine::Rect box = arrow->boundingBox();
  ASSERT_GT(box.maxX(), 0.0f) << "the parked arrow no longer reaches into the canvas";

  const std::shared_ptr<engine::Texture> with = picture();
  arrow->setVisible(false);
  const std::shared_ptr<engine::Texture> without = picture();
  ASSERT_NE(with, nullptr);
  ASSERT_NE(without, nullptr);
  int changed = 0;
  for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
    for (int x = 0; x < int(box.maxX()) + 1; ++x) {
      if (!testsupport::closeTo(at(*with, x, y), at(*without, x, y), 0)) ++changed;
    }
  }
  EXPECT_EQ(changed, 0) << "pixels the parked arrow changes at the canvas's left edge";
}

INSTANTIATE_TEST_SUITE_P(Screens, ParkedBackArrow, ::testing::Values(Screen::Spa, Screen::Makeup),
                         [](const ::testing::TestParamInfo<Screen>& shown) {
                           return std::string(shown.param == Screen::Spa ? "Spa" : "Makeup");
                         });

}  // namespace
