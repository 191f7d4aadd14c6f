// The shapes of the five transitions as pure functions of the progress: no pixels involved.
#include <gtest/gtest.h>

#include "EveryKind.hpp"

#include <cmath>

#include "engine/frame/TransitionGeometry.hpp"

using namespace engine;
using namespace engine::transition;

namespace {

constexpr Size kCanvas{768, 1024};

TEST(TransitionShapes, MoveInSlidesFromOneWidthLeftAndSlowsDown) {
  EXPECT_FLOAT_EQ(moveInOffset(0.0, 768), -768);
  EXPECT_FLOAT_EQ(moveInOffset(1.0, 768), 0);
  EXPECT_GT(moveInOffset(0.5, 768), -768 / 2.0f) << "eased out: past half way at half time";
  const float early = moveInOffset(0.1, 768) - moveInOffset(0.0, 768);
  const float late = moveInOffset(1.0, 768) - moveInOffset(0.9, 768);
  EXPECT_GT(early, 3 * late);
}

TEST(TransitionShapes, FlipsTurnTheOldSceneAwayThenTheNewOneIn) {
  struct Case {
    double progress;
    Picture picture;
    float scale;
  };
  for (const Case& c : {Case{0.0, Picture::Outgoing, 1.0f}, Case{0.25, Picture::Outgoing, std::sqrt(0.5f)},
                        Case{0.75, Picture::Incoming, std::sqrt(0.5f)}, Case{1.0, Picture::Incoming, 1.0f}}) {
    const FlipState f = flipState(c.progress);
    EXPECT_EQ(f.picture, c.picture) << c.progress;
    EXPECT_NEAR(f.scale, c.scale, 1e-5) << c.progress;
  }
  EXPECT_NEAR(flipState(0.5).scale, 0.0f, 1e-5) << "edge-on half way";
}

TEST(TransitionShapes, TheWipeCutsTheOldPictureDownToNothing) {
  EXPECT_FLOAT_EQ(wipeEdge(0.0, 1024), 1024);
  EXPECT_FLOAT_EQ(wipeEdge(0.5, 1024), 512);
  EXPECT_FLOAT_EQ(wipeEdge(1.0, 1024), 0);
  const auto meshes = frame(TransitionKind::VerticalBarWipe, 0.25, kCanvas);
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[1].picture, Picture::Outgoing) << "the old picture lies on top";
  // Its quad keeps the picture's own place: the top edge at 768 shows the picture's row 256.
  for (const Vertex& v : meshes[1].vertices) {
    EXPECT_NEAR(v.v, 1.0f - v.position.y / 1024.0f, 1e-6);
  }
}

// Projection on the direction across the curl's axis (12 degrees off the vertical).
float across(Vec2 p) {
  const float slant = 12.0f * 3.14159265f / 180.0f;
  return p.x * std::cos(slant) - p.y * std::sin(slant);
}

TEST(TransitionShapes, ThePageLiesFlatUncurledAndIsGoneFullyCurled) {
  const Mesh flat = pageCurl(0.0f, kCanvas, Picture::Incoming);
  for (const Vertex& v : flat.vertices) {
    EXPECT_NEAR(v.position.x, v.u * kCanvas.width, 1e-2);
    EXPECT_NEAR(v.position.y, (1.0f - v.v) * kCanvas.height, 1e-2);
  }
  const float nearCorner = across({0, kCanvas.height});
  for (const Vertex& v : pageCurl(1.0f, kCanvas, Picture::Incoming).vertices) {
    EXPECT_LE(across(v.position), nearCorner + 1e-2) << "beyond the page, so no triangle is on it";
  }
}

TEST(TransitionShapes, HalfCurledThePageBendsAlongASlantedAxis) {
  const Mesh half = pageCurl(0.5f, kCanvas, Picture::Incoming);
  int moved = 0, still = 0;
  float movedMin = 1e9f, stillMax = -1e9f;
  for (const Vertex& v : half.vertices) {
    const Vec2 flat{v.u * kCanvas.width, (1.0f - v.v) * kCanvas.height};
    const bool bent = std::hypot(v.position.x - flat.x, v.position.y - flat.y) > 0.5f;
    (bent ? moved : still) += 1;
    (bent ? movedMin : stillMax) = bent ? std::min(movedMin, across(flat)) : std::max(stillMax, across(flat));
    // Bending never stretches along the axis: a point moves only across it.
    const float alongAxis = [&](Vec2 p) { return p.x * std::sin(0.2094395f) + p.y * std::cos(0.2094395f); }(flat);
    const float alongAfter = v.position.x * std::sin(0.2094395f) + v.position.y * std::cos(0.2094395f);
    EXPECT_NEAR(alongAfter, alongAxis, 1e-1);
  }
  EXPECT_GT(moved, 0);
  EXPECT_GT(still, 0);
  EXPECT_LE(stillMax, movedMin + 1e-3) << "the flat part and the bent part meet at one line across the page";
  EXPECT_EQ(half.indices.size(), 24u * 32u * 6u);
}

Rect bounds(const Mesh& m) {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Vertex& v : m.vertices) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool coversCanvas(const Mesh& m) {
  const Rect b = bounds(m);
  return std::abs(b.minX()) < 1e-2f && std::abs(b.minY()) < 1e-2f && std::abs(b.maxX() - kCanvas.width) < 1e-2f &&
         std::abs(b.maxY() - kCanvas.height) < 1e-2f;
}

// Whether some triangle of the mesh has area inside the canvas.
bool reachesCanvas(const Mesh& m) {
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
               c = m.vertices[m.indices[i + 2]].position;
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    const bool leftOfCanvas = std::max({a.x, b.x, c.x}) <= 1e-2f;
    const bool beyondNearCorner = std::max({across(a), across(b), across(c)}) <= across({0, kCanvas.height}) + 1e-2f;
    if (area > 1e-3f && !leftOfCanvas && !beyondNearCorner) return true;
  }
  return false;
}

class EveryKind : public ::testing::TestWithParam<TransitionKind> {};

TEST_P(EveryKind, StartsOnTheWholeOldSceneAndEndsOnTheWholeNewOne) {
  const TransitionKind kind = GetParam();
  // Start: a whole outgoing picture, and nothing of the incoming one drawn over it.
  bool wholeOld = false;
  for (const Mesh& m : frame(kind, 0.0, kCanvas)) {
    if (m.picture == Picture::Outgoing) {
      wholeOld = wholeOld || coversCanvas(m);
    } else if (wholeOld) {
      EXPECT_FALSE(reachesCanvas(m));
    }
  }
  EXPECT_TRUE(wholeOld);
  // End: the topmost picture is the incoming one, over the whole canvas.
  const auto end = frame(kind, 1.0, kCanvas);
  ASSERT_FALSE(end.empty());
  EXPECT_EQ(end.back().picture, Picture::Incoming);
  EXPECT_TRUE(coversCanvas(end.back()));
  EXPECT_TRUE(reachesCanvas(end.back()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, testsupport::everyTransitionKind(), testsupport::transitionKindName);

}  // namespace

namespace {

bool sameMeshes(const std::vector<Mesh>& a, const std::vector<Mesh>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].picture != b[i].picture || a[i].indices != b[i].indices || a[i].vertices.size() != b[i].vertices.size()) {
      return false;
    }
    for (std::size_t k = 0; k < a[i].vertices.size(); ++k) {
      const Vertex& p = a[i].vertices[k];
      const Vertex& q = b[i].vertices[k];
      if (!(p.position == q.position) || p.u != q.u || p.v != q.v || !(p.color == q.color)) return false;
    }
  }
  return true;
}

// The renderer keeps one set of meshes from frame to frame and from one transition to the next:
// what is left in them from earlier frames (a curl where a quad now goes, a second mesh the
// wipe no longer needs) must not show.
TEST(TransitionShapes, MeshesReusedOverFramesAndKindsMatchFreshOnes) {
  const TransitionKind kinds[] = {TransitionKind::PageTurnBackward, TransitionKind::VerticalBarWipe,
                                  TransitionKind::MoveInFromLeft, TransitionKind::FlipVertical,
                                  TransitionKind::PageTurnBackward, TransitionKind::FlipHorizontal};
  std::vector<Mesh> reused;
  for (const TransitionKind kind : kinds) {
    for (const double progress : {0.0, 0.3, 0.7, 1.0}) {
      frameInto(kind, progress, kCanvas, reused);
      EXPECT_TRUE(sameMeshes(reused, frame(kind, progress, kCanvas))) << transitionName(kind) << " at " << progress;
    }
  }
}

}  // namespace
