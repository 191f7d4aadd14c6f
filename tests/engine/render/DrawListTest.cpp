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

TEST(DrawList, QuadsHandedOverTogetherAreKeptAsOneByOne) {
  std::vector<Vertex> corners;
  for (int q = 0; q < 6; ++q) {
    const float x = q % 2 == 0 ? 100.0f * static_cast<float>(q) : 1500.0f;  // every other one parked
    for (Vec2 at : {Vec2{x, 10}, Vec2{x + 20, 10}, Vec2{x + 20, 30}, Vec2{x, 30}}) {
      corners.push_back({at, 0, 0, {static_cast<std::uint8_t>(q), 0, 0, 255}});
    }
  }
  for (const bool culling : {false, true}) {
    DrawList together, oneByOne;
    if (culling) {
      together.setCullRect({0, 0, 768, 1024});
      oneByOne.setCullRect({0, 0, 768, 1024});
    }
    addBox(together, 1, 1, 2, 2);
    addBox(oneByOne, 1, 1, 2, 2);
    together.addQuads(nullptr, BlendMode::Additive, corners.data(), 6);
    for (int q = 0; q < 6; ++q) {
      oneByOne.addQuad(nullptr, BlendMode::Additive, *reinterpret_cast<const Vertex(*)[4]>(corners.data() + 4 * q));
    }
    ASSERT_EQ(together.quadCount(), culling ? 4u : 7u);
    ASSERT_EQ(together.quadCount(), oneByOne.quadCount());
    for (std::size_t i = 0; i < together.vertices().size(); ++i) {
      EXPECT_EQ(together.vertices()[i].position, oneByOne.vertices()[i].position) << i;
      EXPECT_EQ(together.vertices()[i].color, oneByOne.vertices()[i].color) << i;
    }
    ASSERT_EQ(together.batches().size(), 2u);
    EXPECT_EQ(together.batches()[1].firstIndex, oneByOne.batches()[1].firstIndex);
    EXPECT_EQ(together.batches()[1].indexCount, oneByOne.batches()[1].indexCount);
    EXPECT_GE(together.indices().size(), together.quadCount() * 6);
  }
}

}  // namespace
