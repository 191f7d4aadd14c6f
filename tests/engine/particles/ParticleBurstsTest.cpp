// A screen that keeps adding finite bursts and keeps every one as a child: per-frame work and
// memory stay flat, because finished bursts are neither stepped nor hold a pool.
#include <gtest/gtest.h>

#include "ParticleFixtures.hpp"

using namespace engine;
using namespace particletest;

namespace {

struct Load {
  std::size_t stepped = 0;    // systems the director still updates
  std::size_t particles = 0;  // live particles over all systems
  std::size_t poolBytes = 0;  // particle memory held
  std::size_t children = 0;
};

Load measure(const Node& layer) {
  Load load;
  for (const Node* child : layer.children()) {
    ++load.children;
    const auto* system = dynamic_cast<const ParticleSystem*>(child);
    if (system == nullptr) continue;
    load.stepped += system->wantsUpdate() ? 1 : 0;
    load.particles += system->particleCount();
    load.poolBytes += system->poolBytes();
  }
  return load;
}

using ParticleBursts = ParticleTest;

TEST_F(ParticleBursts, ABurstEveryFrameForFiveMinutesKeepsWorkAndMemoryFlat) {
  // Emits for 1 s, particles live 0.5 s: each burst is finished 1.5 s after it was added.
  write("cheer.plist", gravityEmitter().real("maxParticles", 20).real("particleLifespan", 0.5).real("duration", 1)
                           .real("speed", 80).real("angleVariance", 180));
  std::vector<Load> minutes;
  for (int minute = 0; minute < 5; ++minute) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      auto burst = ParticleSystem::create("cheer.plist");
      ASSERT_NE(burst, nullptr);
      burst->setPosition(384, 512);
      add(std::move(burst), 5);
      driver.frame();
    }
    minutes.push_back(measure(*layer));
  }
  EXPECT_EQ(minutes.back().children, 5u * 3600u);
  for (const Load& m : minutes) {
    // Only the bursts of the last 1.5 s are alive: about 90 of them, 60 emitting 20 each.
    EXPECT_LE(m.stepped, 92u);
    EXPECT_GE(m.stepped, 88u);
    EXPECT_EQ(m.particles, minutes.front().particles);
    EXPECT_EQ(m.poolBytes, minutes.front().poolBytes);
    EXPECT_LE(m.poolBytes, 92u * 20u * sizeof(ParticleSystem::Particle));
  }
}

TEST_F(ParticleBursts, AFinishedBurstDrawsAndStepsNothing) {
  write("pop.plist", gravityEmitter().real("maxParticles", 30).real("particleLifespan", 0.25).real("duration", 0.1));
  auto* burst = add(ParticleSystem::create("pop.plist"));
  driver.frames(30);
  EXPECT_TRUE(burst->isFinished());
  EXPECT_FALSE(burst->wantsUpdate());
  EXPECT_EQ(burst->poolBytes(), 0u);
  EXPECT_EQ(burst->parent(), layer);  // it stays where the game put it
  EXPECT_EQ(drawn().quadCount(), 0u);
  burst->update(1.0 / 60.0);  // stepped by hand all the same: nothing to step
  EXPECT_TRUE(burst->isFinished());
}

TEST_F(ParticleBursts, ABurstAskedToLeaveWhenFinishedLeavesInThatFrameAfterItsCallback) {
  write("pop.plist", gravityEmitter().real("maxParticles", 30).real("particleLifespan", 0.25).real("duration", 0.1));
  ParticleSystem* kept = add(ParticleSystem::create("pop.plist"));
  ParticleSystem* leaving = add(ParticleSystem::create("pop.plist"));
  ParticleSystem* pointer = leaving;
  int calls = 0;
  leaving->setRemoveWhenFinished(true, [&] {
    ++calls;
    EXPECT_EQ(leaving->parent(), layer) << "called while still on the screen";
    pointer = nullptr;
  });
  int frames = 0;
  while (!kept->isFinished() && frames < 60) {
    EXPECT_EQ(calls, 0);
    driver.frame();
    ++frames;
  }
  ASSERT_TRUE(kept->isFinished());
  EXPECT_EQ(calls, 1) << "in the frame both finished";
  EXPECT_EQ(pointer, nullptr);
  EXPECT_EQ(kept->parent(), layer) << "the default keeps a finished system";
  ASSERT_EQ(layer->children().size(), 1u);
  EXPECT_EQ(layer->children()[0], kept);
  driver.frames(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
