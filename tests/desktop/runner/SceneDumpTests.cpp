// The scene dump's format: one line per node in drawing order, two spaces per depth, the name
// and content only when there are any, numbers rounded to two decimals, the box in world points.
#include <gtest/gtest.h>

#include "desktop/SceneDump.hpp"
#include "support/EngineTest.hpp"
#include "engine/scene/Sprite.hpp"

namespace {

class SceneDump : public testsupport::EngineTest {};

TEST_F(SceneDump, ListsTheTreeInDrawingOrderWithWorldBoxes) {
  image("card.png", 100, 50);
  layer->setPosition(10, 20);
  auto back = engine::Sprite::create("card.png");
  back->setName("back_card");
  back->setPosition(100, 100);
  back->setScale(2.0f, 0.5f);
  back->setOpacity(128);
  auto front = engine::Sprite::create("card.png");
  front->setPosition(0, 0);
  front->setRotation(90);
  front->setVisible(false);
  engine::Sprite* frontRaw = layer->addChild(std::move(front), 3);
  engine::Sprite* backRaw = layer->addChild(std::move(back), -1);
  auto child = std::make_unique<engine::Node>();
  child->setPosition(1.0f / 3.0f, -0.004f);
  frontRaw->addChild(std::move(child));
  (void)backRaw;

  const auto lines = desktop::dumpTree(*scene);
  const std::vector<std::string> expected = {
      "Scene pos=(0,0) scale=(1,1) rot=0 opacity=255 visible=1 z=0 box=(0,0,768,1024)",
      "  Layer pos=(10,20) scale=(1,1) rot=0 opacity=255 visible=1 z=0 box=(10,20,768,1024)",
      "    Sprite name=\"back_card\" content=\"card.png\" pos=(100,100) scale=(2,0.5) rot=0 opacity=128 visible=1 "
      "z=-1 box=(10,107.5,200,25)",
      "    Sprite content=\"card.png\" pos=(0,0) scale=(1,1) rot=90 opacity=255 visible=0 z=3 "
      "box=(-15,-30,50,100)",
      "      Node pos=(0.33,0) scale=(1,1) rot=0 opacity=255 visible=1 z=0 box=(-15,69.67,0,0)",
  };
  EXPECT_EQ(lines, expected);
}

TEST(DumpNumbers, HaveAtMostTwoDecimalsAndNoTrailingZeros) {
  EXPECT_EQ(desktop::formatDumpNumber(384), "384");
  EXPECT_EQ(desktop::formatDumpNumber(0.75), "0.75");
  EXPECT_EQ(desktop::formatDumpNumber(-2.5), "-2.5");
  EXPECT_EQ(desktop::formatDumpNumber(898.365417), "898.37");
  EXPECT_EQ(desktop::formatDumpNumber(1.999999), "2");
  EXPECT_EQ(desktop::formatDumpNumber(-0.001), "0");
  EXPECT_EQ(desktop::formatDumpNumber(100), "100");
}

}  // namespace
