// What a draw list keeps: quads in runs by texture and blend, and, with a cull rectangle, only the
// quads that can cover a pixel of it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"

using namespace engine;

namespace {

// A w x h quad with its bottom-left corner at (x, y).
void addBox(DrawList& list, float x, float y, float w, float h) {
  const Vertex corners[4] = {{{x, y}, 0, 1, {}}, {{x + w, y}, 1, 1, {}}, {{x + w, y + h}, 1, 0, {}}, {{x, y + h}, 0, 0, {}}};
  list.addQuad(nullptr, BlendMode::Alpha, corners);
}

struct CullCase {
  const char* what;
  float x, y, w, h;
  bool kept;
};

class Culling : public ::testing::TestWithParam<CullCase> {};

TEST_P(Culling, OnlyQuadsThatReachTheCanvasAreKept) {
  const CullCase& c = GetParam();
  DrawList list;
  list.setCullRect({0, 0, 768, 1024});
  addBox(list, c.x, c.y, c.w, c.h);
  EXPECT_EQ(list.quadCount(), c.kept ? 1u : 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Quads, Culling,
    ::testing::Values(CullCase{"inside", 100, 100, 50, 50, true},
                      CullCase{"straddling the left edge", -30, 100, 50, 50, true},
                      CullCase{"straddling the top edge", 100, 1000, 50, 50, true},
                      CullCase{"larger than the canvas", -10, -10, 800, 1100, true},
                      CullCase{"touching the right edge from outside", 768, 100, 50, 50, true},
                      CullCase{"parked at x 1500", 1500, 400, 120, 120, false},
                      CullCase{"parked at (2000, 2000)", 2000, 2000, 300, 300, false},
                      CullCase{"left of the canvas", -400, 100, 300, 50, false},
                      CullCase{"below the canvas", 100, -300, 50, 200, false},
                      CullCase{"above the canvas", 100, 1025, 50, 50, false}),
    [](const auto& tp) {
      std::string name = tp.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(DrawList, WithoutACullRectangleEveryQuadIsKeptAndBatchesFollowTheQuadsKept) {
  DrawList list;
  addBox(list, 5000, 5000, 10, 10);
  EXPECT_EQ(list.quadCount(), 1u);

  list.clear();
  list.setCullRect({0, 0, 100, 100});
  addBox(list, 10, 10, 10, 10);
  addBox(list, 500, 10, 10, 10);
  addBox(list, 30, 10, 10, 10);
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].firstIndex, 0u);
  ASSERT_EQ(list.batches()[0].indexCount, 12u);
  ASSERT_GE(list.indices().size(), 12u);
  const std::vector<int> second(list.indices().begin() + 6, list.indices().begin() + 12);
  EXPECT_EQ(second, (std::vector<int>{4, 5, 6, 4, 6, 7})) << "the third quad takes the second's place";

  list.clearCullRect();
  addBox(list, 500, 10, 10, 10);
  EXPECT_EQ(list.quadCount(), 3u);
}

// Quads written in place: the first `written` of the room are kept in one run, and culled as a
// group by the box they fill, not one by one.
TEST(DrawList, QuadsWrittenInPlaceAreKeptOrCulledTogether) {
  const auto write = [](DrawList& list, std::initializer_list<float> lefts, std::size_t room) {
    Vertex* out = list.roomForQuads(room);
    for (const float x : lefts) {
      for (Vec2 at : {Vec2{x, 10}, Vec2{x + 20, 10}, Vec2{x + 20, 30}, Vec2{x, 30}}) *out++ = {at, 0, 0, {}};
    }
  };
  struct Case {
    const char* what;
    std::initializer_list<float> lefts;
    Vec2 low, high;
    std::size_t kept;
  };
  for (const Case& c : {Case{"inside", {100, 200}, {100, 10}, {220, 30}, 2},
                        Case{"one inside, one parked: both kept", {100, 1500}, {100, 10}, {1520, 30}, 2},
                        Case{"all parked", {1500, 1600}, {1500, 10}, {1620, 30}, 0},
                        Case{"a box of no area", {100}, {100, 10}, {100, 30}, 0}}) {
    DrawList list;
    list.setCullRect({0, 0, 768, 1024});
    addBox(list, 1, 1, 2, 2);
    write(list, c.lefts, 5);
    list.keepQuads(nullptr, BlendMode::Additive, c.lefts.size(), c.low, c.high);
    ASSERT_EQ(list.quadCount(), 1 + c.kept) << c.what;
    ASSERT_EQ(list.batches().size(), c.kept > 0 ? 2u : 1u) << c.what;
    if (c.kept > 0) {
      EXPECT_EQ(list.batches()[1].blend, BlendMode::Additive);
      EXPECT_EQ(list.batches()[1].firstIndex, 6u);
      EXPECT_EQ(list.batches()[1].indexCount, 6 * c.kept);
      EXPECT_EQ(list.vertices()[4].position, (Vec2{*c.lefts.begin(), 10})) << c.what;
    }
    EXPECT_GE(list.indices().size(), list.quadCount() * 6);
    // What follows takes the place of the room left unused.
    addBox(list, 5, 5, 1, 1);
    EXPECT_EQ(list.vertices()[4 * (1 + c.kept)].position, (Vec2{5, 5})) << c.what;
  }
}

}  // namespace
