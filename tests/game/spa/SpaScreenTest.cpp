// The spa screen as created: every node where a player sees it (place, scale, z, how it starts,
// written here as numbers, not read from the layout table under test, so a wrong number in a row
// fails), the drawing order that follows, the state the treatment starts in, and the drawing order
// of the layers that cover one another.
#include <gtest/gtest.h>

#include <algorithm>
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

// Hidden and Clear are two ways of not being seen, and the checks tell them apart: Hidden has the
// visible flag off but opacity 255, Clear has the flag on but opacity 0.
enum class Starts { Shown, Hidden, Clear };  // Clear: shown at opacity 0

// One node as the player meets it at the start. Places are in points of the 768 x 1024 canvas;
// y -2000 is a tool's parking spot below it. Scales are the node's own (the layout factors are 1).
struct Seen {
  const char* name;
  const char* image;  // null: a node without one (the two panels)
  Vec2 at;
  Vec2 scale{1, 1};
  int z = 0;
  Starts start = Starts::Shown;
  Vec2 anchor{0.5f, 0.5f};
};

// These places are compared for exact equality, so the digits and the f suffix matter: each
// literal has to round to the very float the screen ends up with.
constexpr Vec2 kParked{665.53717f, -2000};
constexpr Vec2 kShowerParked{414.948761f, -2000};
constexpr Vec2 kCreamParked{364.03241f, -2000};
constexpr Vec2 kShowerAnchor{0.8f, 0.1f};
constexpr Vec2 k07{0.7f, 0.7f};
constexpr Vec2 k08{0.8f, 0.8f};
constexpr Vec2 kOne{1, 1};

// In creation order.
const Seen kSeen[] = {
    {"spa_setting", nullptr, {10, -10}, kOne, 500},
    {"spa_bg", "spa_bg.png", {384, 512}},
    {"character", "character.png", {413, 620}},
    {"towel", "towel.png", {409, 638}},
    {"left_white", "left_white.png", {258, 604}},
    {"right_white", "right_white.png", {480, 604}},
    {"left_lens", "left_lens.png", {258, 602}},
    {"right_lens", "right_lens.png", {480, 602}},
    {"left_lash", "left_lash.png", {256, 601}},
    {"right_lash", "right_lash.png", {480, 601}},
    {"eye_brow", "eye_brow.png", {403, 636}},
    {"close_eye", "close_eye.png", {364, 609}, kOne, 5, Starts::Hidden},
    {"lips", "lips.png", {412, 615}},
    {"dirty_mask", "dirty_mask.png", {375, 545}},
    {"plucker_hair_1", "plucker_hair.png", {414.948761f, 659.757324f}, k08},
    {"plucker_hair_2", "plucker_hair.png", {445.897919f, 673.734375f}, k08},
    {"plucker_hair_3", "plucker_hair.png", {478.843781f, 678.726135f}, k08},
    {"plucker_hair_4", "plucker_hair.png", {510.791351f, 679.724548f}, k08},
    {"plucker_hair_5", "plucker_hair.png", {210.284912f, 682.719604f}, k08},
    {"plucker_hair_6", "plucker_hair.png", {238.238998f, 683.718018f}, k08},
    {"plucker_hair_7", "plucker_hair.png", {266.193085f, 678.726135f}, k08},
    {"plucker_hair_8", "plucker_hair.png", {296.14389f, 667.744202f}, k08},
    {"pimple_1", "pimple.png", {434.915955f, 727.645813f}},
    {"pimple_2", "pimple.png", {314.11438f, 739.62616f}},
    {"pimple_3", "pimple.png", {219.270157f, 518.988525f}},
    {"pimple_4", "pimple.png", {254.212753f, 440.118073f}},
    {"pimple_5", "pimple.png", {487.829071f, 434.127899f}},
    {"pimple_6", "pimple.png", {429.924133f, 518.988525f}},
    {"eye_sujan_left", "eye_sujan_left.png", {256, 568}},
    {"eye_sujan_right", "eye_sujan_right.png", {473, 568}},
    {"strip_next_button", "down_panal_next_button.png", {735.422363f, 380.334534f}},
    {"strip_back_button", "down_panal_back_button.png", {-30, 360.334534f}},  // centre 30 left of the canvas
    {"soap_mask", "soap_mask.png", {375, 545}, kOne, 0, Starts::Clear},
    {"sponge_marker", "CloseNormal.png", {154.376724f, -2000}, k07, 0, Starts::Hidden},
    {"sponge", "sponge.png", {154.376724f, -2000}, kOne, 500},
    {"water_drop_1", "Water_Drop.png", {205.293106f, 540.952454f}, {0, 0}},
    {"water_drop_2", "Water_Drop.png", {333.083221f, 743.619568f}, {0, 0}},
    {"water_drop_3", "Water_Drop.png", {471.855286f, 718.660583f}, {0, 0}},
    {"water_drop_4", "Water_Drop.png", {466.863495f, 508.006592f}, {0, 0}},
    {"water_drop_5", "Water_Drop.png", {528.761841f, 449.103302f}, {0, 0}},
    {"shower_1_marker", "CloseNormal.png", kShowerParked, k08, 0, Starts::Hidden},
    {"shower_1", "shower_use.png", kShowerParked, kOne, 500, Starts::Shown, kShowerAnchor},
    {"spray_1", "shower_particle.plist", kShowerParked, kOne, 500},
    {"towel_1", "towell_Use.png", kParked, kOne, 500},
    {"eye_tool_marker", "CloseNormal.png", kParked, k08, 0, Starts::Hidden},
    {"eye_tool", "eye_dirt_tool_use.png", kParked, kOne, 500},
    {"pimple_tool_marker", "CloseNormal.png", kParked, k08, 0, Starts::Hidden},
    {"pimple_tool", "pimple_remover_use.png", kParked, kOne, 500},
    {"plucker_marker", "CloseNormal.png", kParked, k07, 0, Starts::Hidden},
    {"plucker", "plucker_1_use.png", kParked, kOne, 500},
    {"steamer", "stemar_use.png", kParked, kOne, 500},
    {"steam", "steam.plist", {665.53717f, -2200}, kOne, 501},  // 200 points below the steamer
    {"left_eye_slice", "cucumber_use.png", {249.220947f, 584.88031f}, kOne, 101, Starts::Hidden},
    {"right_eye_slice", "cucumber_use.png", {475.848755f, 583.881958f}, kOne, 101, Starts::Hidden},
    {"slice_1", "cucumber_use.png", kParked, kOne, 101},
    {"slice_2", "cucumber_use.png", kParked, kOne, 101},
    {"yellow_mask", "yellow_mask.png", {375, 545}, kOne, 0, Starts::Clear},
    {"cream_marker", "CloseNormal.png", kCreamParked, k07, 0, Starts::Hidden},
    {"cream_stick", "cream_stick.png", kCreamParked, kOne, 500},
    // The second and third showers' markers and towels wait further right than the first's.
    {"shower_2_marker", "CloseNormal.png", {4140.948761f, -2000}, kOne, 0, Starts::Hidden},
    {"shower_2", "shower_use.png", kShowerParked, kOne, 500, Starts::Shown, kShowerAnchor},
    {"spray_2", "shower_particle.plist", kShowerParked, kOne, 500},
    {"towel_2", "towell_Use.png", {6650.53717f, -2000}, kOne, 500},
    {"pink_mask", "pink_mask.png", {375, 545}, kOne, 0, Starts::Clear},
    {"cream_2_stick", "cream_2_stick_use.png", kCreamParked, kOne, 500},
    {"cream_2_marker", "CloseNormal.png", kCreamParked, k07, 0, Starts::Hidden},
    {"shower_3_marker", "CloseNormal.png", {4140.948761f, -2000}, kOne, 0, Starts::Hidden},
    {"shower_3", "shower_use.png", kShowerParked, kOne, 500, Starts::Shown, kShowerAnchor},
    {"spray_3", "shower_particle.plist", kShowerParked, kOne, 500},
    {"towel_3", "towell_Use.png", {6650.53717f, -2000}, kOne, 500},
    {"powder_tool", "powder_tool_use.png", kParked, kOne, 500},
    {"final_touch_tool", "final_touch_use.png", kParked, kOne, 500},
    {"level_button", "level_screen_button.png", {60, 965}, k08},
    {"tool_strip", "spa_panal.png", {384, 160.637901f}, {1, 1.35f}},
    {"tool_panel_layer", nullptr, {0, 10}, kOne, 100},
};

// The tool panel's icons at home, in the panel layer's own points, in creation order. Steps 4 to
// 6 stand one canvas width plus 154, 414 and 665 points across.
const Seen kIconsSeen[] = {
    {"soap_icon", "soap_panal.png", {158.376724f, 248.416504f}},
    {"shower_icon_1", "shower_panal.png", {418.948761f, 199.496857f}},
    {"towel_icon_1", "towel_panel.png", {668.53717f, 185.519821f}},
    {"eye_tool_icon", "eye_dirt_tool_panal.png", {922, 182.549347f}},
    {"pimple_remover_icon", "pimple_remover_panal.png", {1182, 182.549347f}},
    {"plucker_icon", "plucker_panal.png", {1433, 182.549347f}},
    {"steamer_icon", "stemar_panal.png", {1716, 248.416504f}},
    {"cucumber_icon", "cucumber_panal.png", {2116, 190.416504f}},
    {"cream_icon", "cream_panal.png", {2454, 215.416504f}, {0.9f, 0.9f}},
    {"shower_icon_2", "shower_panal.png", {2714, 190.496857f}},
    {"towel_icon_2", "towel_panel.png", {2964, 185.519821f}},
    {"cream_2_icon", "cream_2_panal.png", {3212, 210.416504f}, {0.9f, 0.9f}},
    {"shower_icon_3", "shower_panal.png", {3486, 199.496857f}},
    {"towel_icon_3", "towel_panel.png", {3737, 185.519821f}},
    {"powder_icon", "powder_panal.png", {4040, 240.416504f}, {0.9f, 0.9f}},
    {"final_touch_icon", "final_touch_panal.png", {4410, 210.416504f}, {0.9f, 0.9f}},
};

// Checks one node against its row. Floats are compared exactly, not within a tolerance. A null
// image skips the description check, and the anchor is looked at only when the cast to Sprite
// succeeds, so one table can hold panels, sprites and particle systems alike.
void expectSeen(const engine::Node* n, const Seen& seen) {
  EXPECT_EQ(n->position().x, seen.at.x);
  EXPECT_EQ(n->position().y, seen.at.y);
  EXPECT_EQ(n->scaleX(), seen.scale.x);
  EXPECT_EQ(n->scaleY(), seen.scale.y);
  EXPECT_EQ(n->localZOrder(), seen.z);
  EXPECT_EQ(n->isVisible(), seen.start != Starts::Hidden);
  EXPECT_EQ(n->opacity(), seen.start == Starts::Clear ? 0 : 255);
  if (seen.image != nullptr) {
    EXPECT_EQ(n->contentDescription(), seen.image);
  }
  if (dynamic_cast<const engine::Sprite*>(n) != nullptr) {
    EXPECT_EQ(n->anchorPoint().x, seen.anchor.x);
    EXPECT_EQ(n->anchorPoint().y, seen.anchor.y);
  }
}

// The names in drawing order: by z, equal z in creation order.
template <std::size_t N>
std::vector<std::string> drawingOrder(const Seen (&seen)[N]) {
  std::vector<const Seen*> order;
  for (const Seen& s : seen) order.push_back(&s);
  // The sort has to be stable, since only then do rows of equal z keep their creation order. For
  // kSeen the result is the z 0 rows, close_eye (5), tool_panel_layer (100), the four slices
  // (101), spa_setting ahead of the tools and sprays (500), and steam (501) last.
  std::stable_sort(order.begin(), order.end(), [](const Seen* a, const Seen* b) { return a->z < b->z; });
  std::vector<std::string> names;
  for (const Seen* s : order) names.emplace_back(s->name);
  return names;
}

}  // namespace

using SpaScreen = SpaTest;

// Walks the screen's children once, filling a map for the row checks and a list for the order
// check. The list is compared whole, so a node that has no row, or a second node under the same
// name, fails there even though the map would not show it.
TEST_F(SpaScreen, PutsEveryNodeWhereThePlayerSeesIt) {
  std::map<std::string, const engine::Node*> byName;
  std::vector<std::string> drawn;
  for (const engine::Node* n : s->children()) {
    // The settings panel is recognised by its pointer and entered under the row's name, whatever
    // name the node itself carries.
    const std::string name = n == spa_setting ? "spa_setting" : n->name();
    byName[name] = n;
    drawn.push_back(name);
  }
  for (const Seen& seen : kSeen) {
    SCOPED_TRACE(seen.name);
    // Has to stop the test here: operator[] on a missing name would insert a null pointer, which
    // expectSeen would then dereference.
    ASSERT_EQ(byName.count(seen.name), 1u);
    expectSeen(byName[seen.name], seen);
  }
  // Relies on children() giving the nodes in drawing order rather than in the order they were
  // added: spa_setting is created first but is expected after every row of z 0, 5, 100 and 101.
  EXPECT_EQ(drawn, drawingOrder(kSeen)) << "the panel, added first, draws behind the tools at z 500";
}

// Icons are matched with rows by index, not by name. That works because all the rows have z 0,
// where drawing order is creation order, the order of the table.
TEST_F(SpaScreen, PutsTheToolIconsAtHomeOnThePanel) {
  const auto& icons = s->tool_panel_layer->children();
  ASSERT_EQ(icons.size(), std::size(kIconsSeen));
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(kIconsSeen[i].name);
    EXPECT_EQ(icons[i]->name(), kIconsSeen[i].name);
    expectSeen(icons[i], kIconsSeen[i]);
  }
}

// A pointer stored in the wrong member would not show in the placement test, which looks nodes up
// by name. The arrays count from 1, so plucker_hair[8] is the eighth hair and its name ends in 8.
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
    // Goes from step to row to icon index to layout entry, because steps and icons are not
    // numbered alike: step 11 uses the icon at index 9, and step 17 the one at index 15.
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
  EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
}

// Every icon on every page: only the current step's icon picks its tool up.
TEST_F(SpaScreen, OnlyTheCurrentStepsIconResponds) {
  for (std::size_t i = 0; i < spa_layout::kIcons.size(); ++i) {
    pageTo(spa_layout::kIcons[i].page);
    driver.clearEvents();
    // Read anew for each icon, so the test does not depend on whether the tool taken at index 0 is
    // still held.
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
  // The plain texture takes the size of the sprite's current texture rect, so the node covers the
  // same area as before. A solid colour has none of the artwork's see-through parts, so the
  // topmost node decides the colour at a point.
  void paint(engine::Sprite* sprite, testsupport::Color4B colour) {
    const engine::Rect r = sprite->textureRect();
    sprite->setTexture(testsupport::solidTexture(int(r.size.width), int(r.size.height), colour));
  }
  // Draws a fresh frame on each call, so changes made to nodes since the last one count. Canvas y
  // runs upwards and picture rows downwards, hence the 1024 - y: the left eye slice at (249.2,
  // 584.9) is read at column 249, row 440.
  testsupport::Color4B pixel(Vec2 at) {
    renderer->draw(engine::Director::instance().frame());
    auto picture = renderer->readPixels();
    return testsupport::pixelAt(*picture, int(at.x), 1024 - int(at.y));
  }
  // The same size as the canvas, so one point is one pixel and pixel() needs no scaling.
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::headless(768, 1024);
};

// The three nodes are told apart by z: the tool panel has 100, the slices 101, the sponge 500. The
// icon's own z of 0 does not count against the slice, since the icon is drawn with its parent
// layer.
TEST_F(SpaDrawingOrder, SlicesLieAboveTheToolPanelAndToolsAboveTheSlices) {
  const Vec2 eye = s->left_eye_slice->position();
  paint(s->left_eye_slice, testsupport::kRed);
  paint(s->tool_icons[0], testsupport::kGreen);
  paint(s->sponge, testsupport::kBlue);
  s->left_eye_slice->setVisible(true);
  // An icon's position is in the panel layer's points, so the layer's own (0, 10) is taken off:
  // (249.2, 584.9) on the canvas becomes (249.2, 574.9) in the layer. The sponge below is a child
  // of the screen and takes the canvas place as it is.
  s->tool_icons[0]->setPosition(eye - s->tool_panel_layer->position());
  EXPECT_TRUE(testsupport::closeTo(pixel(eye), testsupport::kRed)) << "the slice over the panel's icon";
  s->sponge->setPosition(eye);
  EXPECT_TRUE(testsupport::closeTo(pixel(eye), testsupport::kBlue)) << "the sponge over the slice";
}

// Foam, drops and later masks all have z 0, so creation order alone decides: soap_mask comes
// before the drops, yellow_mask and pink_mask after them. Moving one of these creations would
// change what covers what.
TEST_F(SpaDrawingOrder, DropsLieAboveTheFoamAndUnderTheMasks) {
  const Vec2 drop = s->water_drop[1]->position();
  paint(s->soap_mask, testsupport::kRed);
  paint(s->water_drop[1], testsupport::kBlue);
  // The foam starts at opacity 0 and the drops at scale 0; both have to be brought up, or the
  // pixel would show neither.
  s->soap_mask->setOpacity(255);
  s->water_drop[1]->setScale(1.0f);
  EXPECT_TRUE(testsupport::closeTo(pixel(drop), testsupport::kBlue)) << "the drop over the foam";
  for (engine::Sprite* mask : {s->yellow_mask, s->pink_mask}) {
    paint(mask, testsupport::kGreen);
    mask->setOpacity(255);
    EXPECT_TRUE(testsupport::closeTo(pixel(drop), testsupport::kGreen)) << mask->name() << " over the drop";
    // Both masks are painted the same green, so yellow has to be cleared before pink's turn;
    // otherwise its green could pass for pink's.
    mask->setOpacity(0);
  }
}
