// The spa screen as created: every node of its table where the table puts it, the state the
// treatment starts in, and the drawing order of the layers that cover one another.
#include <gtest/gtest.h>

#include <map>

#include "SpaTest.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "game/panels/Setting_Playarea.hpp"
#include "support/Pixels.hpp"

using engine::Vec2;
using spatest::SpaTest;

namespace {

std::map<std::string, engine::Node*> byName(engine::Node* parent) {
  std::map<std::string, engine::Node*> out;
  for (engine::Node* n : parent->children()) out[n->name()] = n;
  return out;
}

// Rows whose member is an array are built once per place.
std::vector<std::pair<std::string, layout::NodeRow>> expandedRows() {
  std::vector<std::pair<std::string, layout::NodeRow>> out;
  const auto spread = [&out](const layout::NodeRow& row, std::span<const layout::Point> places) {
    for (std::size_t k = 0; k < places.size(); ++k) {
      layout::NodeRow placed = row;
      placed.at = places[k];
      out.emplace_back(std::string(row.member) + "_" + std::to_string(k + 1), placed);
    }
  };
  for (const layout::NodeRow& row : spa_layout::kNodes) {
    const std::string member = row.member;
    if (member == "plucker_hair") {
      spread(row, spa_layout::kPluckerHairs);
    } else if (member == "pimple") {
      spread(row, spa_layout::kPimples);
    } else if (member == "water_drop") {
      spread(row, spa_layout::kWaterDrops);
    } else if (member != "spa_setting") {
      out.emplace_back(member, row);
    }
  }
  return out;
}

}  // namespace

using SpaScreen = SpaTest;

TEST_F(SpaScreen, BuildsEveryRowOfItsTableAsItsRowSays) {
  auto nodes = byName(s);
  for (const auto& [name, row] : expandedRows()) {
    SCOPED_TRACE(name);
    ASSERT_EQ(nodes.count(name), 1u);
    const engine::Node* n = nodes[name];
    EXPECT_EQ(n->localZOrder(), row.z);
    Vec2 expected{row.at.x, row.at.y};
    if (name == "steam") expected.y -= spa_layout::kSteamBelowSteamer;
    EXPECT_EQ(n->position(), expected);
    EXPECT_EQ(n->scaleX(), row.k.x);
    EXPECT_EQ(n->scaleY(), row.k.y);
    if (dynamic_cast<const engine::Sprite*>(n) != nullptr) {
      EXPECT_EQ(n->anchorPoint(), Vec2(row.anchor.x, row.anchor.y));
    }
    EXPECT_EQ(n->isVisible(), row.start != layout::Start::Hidden);
    EXPECT_EQ(n->opacity(), row.start == layout::Start::Transparent ? 0 : 255);
  }
  // Equal z draws in creation order: the table's order.
  std::vector<std::string> zeroes;
  for (engine::Node* n : s->children()) {
    if (n->localZOrder() == 0) zeroes.push_back(n->name());
  }
  std::vector<std::string> expectedZeroes;
  for (const auto& [name, row] : expandedRows()) {
    if (row.z == 0) expectedZeroes.push_back(name);
  }
  EXPECT_EQ(zeroes, expectedZeroes);
  ASSERT_NE(spa_setting, nullptr);
  EXPECT_EQ(spa_setting->parent(), s);
  EXPECT_EQ(spa_setting->position(), Vec2(10, -10));
  EXPECT_EQ(spa_setting->localZOrder(), 500);
}

TEST_F(SpaScreen, KeepsEachNodeInTheMemberOfItsName) {
  EXPECT_EQ(s->spa_bg->name(), "spa_bg");
  EXPECT_EQ(s->plucker_hair[8]->name(), "plucker_hair_8");
  EXPECT_EQ(s->pimple[1]->name(), "pimple_1");
  EXPECT_EQ(s->water_drop[5]->name(), "water_drop_5");
  EXPECT_EQ(s->spray_3->name(), "spray_3");
  EXPECT_EQ(s->steam->name(), "steam");
  EXPECT_EQ(s->final_touch_tool->name(), "final_touch_tool");
  EXPECT_EQ(s->tool_strip->name(), "tool_strip");
  for (int n = spa::kFirstStep; n <= spa::kLastStep; ++n) {
    EXPECT_EQ(icon(n)->name(), spa_layout::kIcons[static_cast<std::size_t>(row(n).icon)].home.member) << n;
    EXPECT_NE(tool(n), nullptr) << n;
  }
}

TEST_F(SpaScreen, StartsAtTheFirstStepWithACleanFace) {
  EXPECT_EQ(s->tool_step, 1);
  EXPECT_EQ(s->tool_in_hand, 0);
  EXPECT_EQ(s->loop_sound_state, 1);
  EXPECT_EQ(s->log_index, 1);
  EXPECT_FLOAT_EQ(s->touch_lock_delay, 1.0f);
  for (engine::Sprite* mask : {s->soap_mask, s->yellow_mask, s->pink_mask}) EXPECT_EQ(mask->opacity(), 0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(s->water_drop[k]->scaleX(), 0.0f);
  EXPECT_EQ(s->strip_back_button->position(), Vec2(-30, 360.334534f));
  EXPECT_EQ(s->tool_panel_layer->position(), Vec2(0, 10));
  EXPECT_EQ(s->tool_panel_layer->localZOrder(), 100);
  EXPECT_EQ(s->tool_icons[3]->position(), Vec2(922, 182.549347f)) << "one canvas width plus 154";
  EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
}

// Every icon on every page: only the current step's icon picks its tool up.
TEST_F(SpaScreen, OnlyTheCurrentStepsIconResponds) {
  for (std::size_t i = 0; i < spa_layout::kIcons.size(); ++i) {
    pageTo(spa_layout::kIcons[i].page);
    driver.clearEvents();
    const int before = s->tool_in_hand;
    driver.touchDown(centre(s->tool_icons[i]));
    EXPECT_EQ(s->tool_in_hand, i == 0 ? 1 : before) << spa_layout::kIcons[i].home.member;
    EXPECT_EQ(driver.count("audio: effect click.mp3 loop=0"), i == 0 ? 1u : 0u) << spa_layout::kIcons[i].home.member;
    driver.touchUp(centre(s->tool_icons[i]));
  }
}

// Drawing order, by the pixels of the software renderer: the nodes under test are painted in
// plain colours so that the colour at a point says which one is on top.
class SpaDrawingOrder : public SpaTest {
 protected:
  void paint(engine::Sprite* sprite, testsupport::Color4B colour) {
    const engine::Rect r = sprite->textureRect();
    sprite->setTexture(testsupport::solidTexture(int(r.size.width), int(r.size.height), colour));
  }
  testsupport::Color4B pixel(Vec2 at) {
    renderer->draw(engine::Director::instance().frame());
    auto picture = renderer->readPixels();
    return testsupport::pixelAt(*picture, int(at.x), 1024 - int(at.y));
  }
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::headless(768, 1024);
};

TEST_F(SpaDrawingOrder, SlicesLieAboveTheToolPanelAndToolsAboveTheSlices) {
  const Vec2 eye = s->left_eye_slice->position();
  paint(s->left_eye_slice, testsupport::kRed);
  paint(s->tool_icons[0], testsupport::kGreen);
  paint(s->sponge, testsupport::kBlue);
  s->left_eye_slice->setVisible(true);
  s->tool_icons[0]->setPosition(eye - s->tool_panel_layer->position());
  EXPECT_TRUE(testsupport::closeTo(pixel(eye), testsupport::kRed)) << "the slice over the panel's icon";
  s->sponge->setPosition(eye);
  EXPECT_TRUE(testsupport::closeTo(pixel(eye), testsupport::kBlue)) << "the sponge over the slice";
}

TEST_F(SpaDrawingOrder, DropsLieAboveTheFoamAndUnderTheMasks) {
  const Vec2 drop = s->water_drop[1]->position();
  paint(s->soap_mask, testsupport::kRed);
  paint(s->water_drop[1], testsupport::kBlue);
  s->soap_mask->setOpacity(255);
  s->water_drop[1]->setScale(1.0f);
  EXPECT_TRUE(testsupport::closeTo(pixel(drop), testsupport::kBlue)) << "the drop over the foam";
  for (engine::Sprite* mask : {s->yellow_mask, s->pink_mask}) {
    paint(mask, testsupport::kGreen);
    mask->setOpacity(255);
    EXPECT_TRUE(testsupport::closeTo(pixel(drop), testsupport::kGreen)) << mask->name() << " over the drop";
    mask->setOpacity(0);
  }
}
