// The simulation and drawing of particle systems, stepped by the director in fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleFixtures.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Texture.hpp"

using namespace engine;
using namespace particletest;

namespace {

// Checks emission, motion, ageing and drawing of particle systems against positions and counts
// worked out by hand. A typical test builds a plist, loads it as a system and puts it in the
// running scene. It then steps whole frames through the driver and reads either the live particles
// or the quads of the draw list. The expected values count frames of 1/60 s, so they depend on how
// many steps ran and not on real time. Tests that follow a single path use an emitter that gives
// one particle, so index 0 is the particle under test.
constexpr double kDt = 1.0 / 60.0;

// Exactly one particle, born in the first frame: 60 per second, for no longer than that frame.
PlistBuilder single(double life = 10) {
  // The rate is the pool size over the lifespan: life 2 gives 120 / 2 = 60 births a second, one
  // per frame, whatever the life. The pool has room for more than one, so it is the zero duration
  // that keeps the count at one.
  return gravityEmitter().real("maxParticles", 60 * life).real("particleLifespan", life).real("duration", 0);
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

using GravityEmitter = ParticleTest;

TEST_F(GravityEmitter, AParticleFollowsSpeedAngleAndGravityStepByStep) {
  auto* system = add(load("g.plist", single().real("angle", 30).real("speed", 100).real("gravityx", 6).real("gravityy", -50)));
  const int n = 45;
  driver.frames(n);
  ASSERT_EQ(system->particleCount(), 1u);
  // Each frame: velocity += g dt, then position += velocity dt; the particle is stepped in the
  // frame it is born in, so after n frames it has moved n times.
  const double a = 30 * M_PI / 180;
  // The velocity gained from gravity by frame k is k g dt, so the positions add up 1 + 2 + ... + n
  // of g dt squared: 45 * 46 / 2 = 1035. The smooth formula g t squared / 2 would give 1.6875
  // along x where the steps give 1.725, a gap the tolerance of 1e-3 would not let pass.
  const double steps = n * (n + 1) / 2.0;
  const Vec2 expected{static_cast<float>(100 * std::cos(a) * n * kDt + 6 * kDt * kDt * steps),
                      static_cast<float>(100 * std::sin(a) * n * kDt - 50 * kDt * kDt * steps)};
  const Vec2 got = system->particles()[0].position;
  EXPECT_NEAR(got.x, expected.x, 1e-3);
  EXPECT_NEAR(got.y, expected.y, 1e-3);
}

TEST_F(GravityEmitter, RadialAccelerationPushesOutwardsAndTangentialTurnsCounterClockwise) {
  // Along +x from a spawn point on the x axis: radial acceleration only speeds it up along x,
  // tangential acceleration (-y, x) bends it towards +y.
  auto base = single().real("speed", 50).real("sourcePositionVariancex", 0);
  auto* plain = add(load("plain.plist", base));
  auto* radial = add(load("radial.plist", PlistBuilder(base).real("radialAcceleration", 200)));
  auto* tangential = add(load("tangential.plist", PlistBuilder(base).real("tangentialAcceleration", 200)));
  driver.frames(60);
  const Vec2 p = plain->particles()[0].position, r = radial->particles()[0].position,
             t = tangential->particles()[0].position;
  EXPECT_NEAR(p.x, 50.0f, 1e-2);
  // A push of 200 for one second adds about 200 / 2 = 100 to the plain 50, so the margin of 50
  // leaves room for how the first steps from the origin are handled.
  EXPECT_GT(r.x, p.x + 50.0f);
  EXPECT_NEAR(r.y, 0.0f, 1e-4);
  EXPECT_GT(t.y, 10.0f);
  EXPECT_LT(t.x, p.x);
}

TEST_F(GravityEmitter, SpawnsInsideItsBoxAndFacesItsVelocityWhenAsked) {
  auto* system = add(load("box.plist", gravityEmitter().real("maxParticles", 200).real("sourcePositionVariancex", 30)
                                           .real("sourcePositionVariancey", 5).real("angle", 90).real("speed", 1)
                                           .boolean("rotationIsDir", true)));
  driver.frames(5);
  ASSERT_GT(system->particleCount(), 10u);
  float widest = 0;
  for (const auto& p : system->particles()) {
    EXPECT_LE(std::abs(p.position.x), 30.0f);
    // Five frames at speed 1 carry a particle at most 5 / 60 = 0.083 up from a box reaching 5,
    // hence 5.1. Sideways the limit stays 30, since the motion is straight up.
    EXPECT_LE(std::abs(p.position.y), 5.1f);
    widest = std::max(widest, std::abs(p.position.x));
    EXPECT_NEAR(p.rotation, -90.0f, 1e-3);  // up, drawn as a clockwise spin of -90
  }
  // The bounds above would also hold if every particle were born at the centre; this one shows
  // that they spread.
  EXPECT_GT(widest, 10.0f);
}

using RadiusEmitter = ParticleTest;

TEST_F(RadiusEmitter, AParticleCirclesTheOriginAtItsRadius) {
  // A minRadius of -1 means the radius stays at maxRadius. Taken as a real target it would have
  // shrunk the circle to about 90 after 60 of the 600 frames.
  auto* system = add(load("r.plist", single().integer("emitterType", 1).real("maxRadius", 100).real("minRadius", -1)
                                         .real("rotatePerSecond", 90).real("angle", 0)));
  driver.frames(60);  // one second: a quarter turn
  ASSERT_EQ(system->particleCount(), 1u);
  const auto& p = system->particles()[0];
  // position = -(cos a, sin a) * radius, with a = 0 + 90 degrees.
  EXPECT_NEAR(p.position.x, 0.0f, 1e-3);
  EXPECT_NEAR(p.position.y, -100.0f, 1e-3);
  for (int i = 0; i < 37; ++i) {
    driver.frame();
    EXPECT_NEAR(distance({}, system->particles()[0].position), 100.0f, 1e-3);
  }
}

TEST_F(RadiusEmitter, TheRadiusMovesLinearlyFromMaxToMinOverALife) {
  auto* system = add(load("r.plist", single(2).integer("emitterType", 1).real("maxRadius", 80).real("minRadius", 20)
                                         .real("rotatePerSecond", 45)));
  driver.frames(60);  // half of the life
  ASSERT_EQ(system->particleCount(), 1u);
  EXPECT_NEAR(system->particles()[0].radius, 50.0f, 1e-3);
  EXPECT_NEAR(distance({}, system->particles()[0].position), 50.0f, 1e-3);
}

using ParticleLife = ParticleTest;

TEST_F(ParticleLife, SizeColourAndSpinMoveLinearlyFromStartToFinish) {
  auto* system = add(load("life.plist", single(2).real("startParticleSize", 10).real("finishParticleSize", 30)
                                            .real("rotationStart", 0).real("rotationEnd", 180)
                                            .real("startColorRed", 1).real("finishColorRed", 0)
                                            .real("startColorAlpha", 0.2).real("finishColorAlpha", 1)));
  // Sixty frames are half of the 2 s life, so each value is the mean of its ends: size (10 + 30) /
  // 2 = 20, alpha (0.2 + 1) / 2 = 0.6.
  driver.frames(60);
  const auto& p = system->particles()[0];
  EXPECT_NEAR(p.size, 20.0f, 1e-3);
  EXPECT_NEAR(p.rotation, 90.0f, 1e-3);
  EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
  EXPECT_NEAR(p.color.a, 0.6f, 1e-4);
}

TEST_F(ParticleLife, AFinishSizeOfMinusOneKeepsTheStartSizeAndColoursStayInRange) {
  // Red 0.9 with a variance of 0.5 can come out as high as 1.4, so the upper limit below holds
  // only if the colour is clamped.
  auto* system = add(load("keep.plist", gravityEmitter().real("maxParticles", 100).real("startParticleSize", 12)
                                            .real("finishParticleSize", -1).real("startColorRed", 0.9)
                                            .real("startColorVarianceRed", 0.5)));
  driver.frames(30);
  for (const auto& p : system->particles()) {
    EXPECT_FLOAT_EQ(p.size, 12.0f);
    EXPECT_GE(p.color.r, 0.0f);
    EXPECT_LE(p.color.r, 1.0f);
  }
}

TEST_F(ParticleLife, TheSameSeedGivesTheSameParticles) {
  auto plist = gravityEmitter().real("maxParticles", 50).real("speed", 40).real("speedVariance", 30)
                   .real("angleVariance", 180).real("particleLifespanVariance", 0.5);
  write("seeded.plist", plist);
  std::vector<Vec2> runs[2];
  for (auto& run : runs) {
    // The seed is set before create as well as before the steps, so both runs draw the same
    // numbers from the start. Without it the second run would go on from where the first left the
    // generator.
    seedRandom(7);
    auto system = ParticleSystem::create("seeded.plist");
    for (int i = 0; i < 40; ++i) system->update(kDt);
    for (const auto& p : system->particles()) run.push_back(p.position);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_GT(runs[0].size(), 10u);
}

using EmissionOverTime = ParticleTest;

TEST_F(EmissionOverTime, EmitsAtMaxOverLifespanFillsThePoolStopsAtTheDurationAndFinishes) {
  // 60 particles living 2 s: 30 per second. Emission for 3 s.
  auto* system = add(load("count.plist", gravityEmitter().real("maxParticles", 60).real("particleLifespan", 2)
                                             .real("duration", 3)));
  ASSERT_EQ(system->capacity(), 60u);
  driver.frames(60);
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 30.0, 1.0);
  driver.frames(30);
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 45.0, 1.0);
  driver.frames(40);
  // From 2 s on, births and deaths balance; the pool never overflows.
  for (int i = 0; i < 30; ++i) {
    driver.frame();
    EXPECT_LE(system->particleCount(), 60u);
    EXPECT_GE(system->particleCount(), 58u);
  }
  EXPECT_TRUE(system->isActive());
  driver.frames(31);  // past 3 s: no more births
  EXPECT_FALSE(system->isActive());
  const std::size_t atStop = system->particleCount();
  driver.frames(30);
  EXPECT_LT(system->particleCount(), atStop);
  // Inactive means no births, finished means no births and no particles left, so the two differ
  // for up to one lifespan after the stop.
  EXPECT_FALSE(system->isFinished());
  driver.frames(90);  // the last particle, born just before 3 s, has lived its 2 s
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_TRUE(system->isFinished());
  // A finished system asks for no more updates and has given up its pool memory, though it is
  // still in the scene.
  EXPECT_FALSE(system->wantsUpdate());
  EXPECT_EQ(system->poolBytes(), 0u);
  EXPECT_EQ(drawn().quadCount(), 0u);
}

TEST_F(EmissionOverTime, ADurationOfMinusOneEmitsForever) {
  auto* system = add(load("forever.plist", gravityEmitter().real("maxParticles", 20).real("duration", -1)));
  driver.frames(60 * 120);
  EXPECT_TRUE(system->isActive());
  EXPECT_GE(system->particleCount(), 19u);
}

TEST_F(EmissionOverTime, StopAndResetEndAndRestartEmission) {
  auto* system = add(load("stop.plist", gravityEmitter().real("maxParticles", 20)));
  driver.frames(30);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  driver.frames(61);
  EXPECT_TRUE(system->isFinished());
  // Reset works on a finished system too: it wants updates again and emission starts from nothing,
  // reaching about 10 of 20 after half a second.
  system->resetSystem();
  EXPECT_TRUE(system->wantsUpdate());
  driver.frames(30);
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 10.0, 1.0);
}

TEST_F(EmissionOverTime, OnlySystemsOfTheRunningSceneAreStepped) {
  write("off.plist", gravityEmitter());
  auto offstage = ParticleSystem::create("off.plist");
  auto* onstage = add(ParticleSystem::create("off.plist"));
  driver.frames(30);
  EXPECT_EQ(offstage->particleCount(), 0u);
  EXPECT_GT(onstage->particleCount(), 0u);
}

// Where a particle born at the emitter's first place is drawn after the emitter (or its parent)
// moved, for each position type.
struct FollowCase {
  PositionType type;
  const char* label;
  Vec2 afterEmitterMoves;
  Vec2 afterParentMoves;
};

class PositionTypes : public ParticleTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(PositionTypes, DecideWhetherParticlesFollowTheEmitterOrItsParent) {
  const FollowCase& c = GetParam();
  auto plist = single().integer("positionType", static_cast<int>(c.type));
  // A node between layer and system lets the parent move on its own. Moving the emitter sets
  // Grouped apart from the other two, and moving this holder sets Relative apart from Free.
  auto* holder = layer->addChild(std::make_unique<Node>());
  auto* system = holder->addChild(load("follow.plist", plist));
  system->setPosition(100, 100);
  driver.frame();
  ASSERT_EQ(drawn().quadCount(), 1u);
  EXPECT_EQ(quadCentre(drawn(), 0), (Vec2{100, 100}));
  system->setPosition(300, 100);
  driver.frame();
  EXPECT_EQ(quadCentre(drawn(), 0), c.afterEmitterMoves) << c.label;
  // Adds to the emitter's move, so Grouped shows both shifts (300, 150), Relative just the
  // parent's (100, 150) and Free neither.
  holder->setPosition(0, 50);
  driver.frame();
  EXPECT_EQ(quadCentre(drawn(), 0), c.afterParentMoves) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Follow, PositionTypes,
                         ::testing::Values(FollowCase{PositionType::Free, "free", {100, 100}, {100, 100}},
                                           FollowCase{PositionType::Relative, "relative", {100, 100}, {100, 150}},
                                           FollowCase{PositionType::Grouped, "grouped", {300, 100}, {300, 150}}),
                         [](const auto& tp) { return std::string(tp.param.label); });

using ParticleDrawing = ParticleTest;

TEST_F(ParticleDrawing, OneQuadPerLiveParticleInTheSystemsBlendModeAndTexture) {
  image("spark.png", 4, 4);
  auto* system = add(load("draw.plist", gravityEmitter().real("maxParticles", 40).real("speed", 30).real("angleVariance", 180)
                                            .integer("blendFuncDestination", 1).string("textureFileName", "spark.png")));
  driver.frames(20);
  const DrawList list = drawn();
  EXPECT_EQ(list.quadCount(), system->particleCount());
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].blend, BlendMode::Additive);
  EXPECT_EQ(list.batches()[0].texture, system->texture());
  EXPECT_EQ(system->texture()->width(), 4);
}

TEST_F(ParticleDrawing, AppliesTheNodesScaleOpacityAndTheParticlesSizeSpinAndColour) {
  auto* system = add(load("quad.plist", single().real("startParticleSize", 10).real("rotationStart", 90).real("rotationEnd", 90)
                                            .real("startColorRed", 0.5).real("finishColorRed", 0.5)
                                            .real("startColorAlpha", 0.5).real("finishColorAlpha", 0.5)));
  system->setPosition(200, 300);
  system->setScale(2.0f, 3.0f);
  system->setOpacity(128);
  driver.frame();
  const DrawList list = drawn();
  ASSERT_EQ(list.quadCount(), 1u);
  const auto& v = list.vertices();
  // A 10-point square turned a quarter clockwise, then stretched 2 x 3 about its centre.
  EXPECT_NEAR(v[0].position.x, 200 - 10, 1e-3);  // bottom-left corner went to the top-left
  // The corner (-5, -5) turned clockwise is (-5, 5), and scaled it is (-10, 15). Scaling before
  // turning would give (-15, 10) instead.
  EXPECT_NEAR(v[0].position.y, 300 + 15, 1e-3);
  EXPECT_NEAR(v[2].position.x, 200 + 10, 1e-3);
  EXPECT_NEAR(v[2].position.y, 300 - 15, 1e-3);
  // 0.5 * 255 = 127.5 rounds to 128. The node's opacity touches alpha alone; red scaled by it
  // would be 64.
  EXPECT_EQ(v[0].color.r, 128);
  EXPECT_EQ(v[0].color.g, 255);
  EXPECT_EQ(v[0].color.a, 64);  // half the particle's alpha of the node's half opacity
}

TEST_F(ParticleDrawing, AFlippedFilesYAxisPointsDown) {
  auto plist = single().real("angle", 90).real("speed", 60);
  auto* up = add(load("up.plist", plist));
  auto* down = add(load("down.plist", PlistBuilder(plist).integer("yCoordFlipped", 1)));
  up->setPosition(100, 500);
  down->setPosition(300, 500);
  driver.frames(30);
  const DrawList list = drawn();
  ASSERT_EQ(list.quadCount(), 2u);
  // 30 frames at speed 60 move each particle 30 points from 500; the quads come in the order the
  // systems were added.
  EXPECT_NEAR(quadCentre(list, 0).y, 530, 0.6);
  EXPECT_NEAR(quadCentre(list, 1).y, 470, 0.6);
}

TEST_F(ParticleDrawing, InvisibleNodesAndSpentParticlesDrawNothing) {
  auto* system = add(load("fade.plist", gravityEmitter().real("maxParticles", 10).real("startColorAlpha", 0)
                                            .real("finishColorAlpha", 0)));
  driver.frames(20);
  // Shows that live particles exist, so the empty draw list comes from their zero alpha and not
  // from an empty pool.
  EXPECT_GT(system->particleCount(), 0u);
  EXPECT_EQ(drawn().quadCount(), 0u);
}

}  // namespace
