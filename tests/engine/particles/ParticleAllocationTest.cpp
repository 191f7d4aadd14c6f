// Counts heap allocations to show that running particle systems allocate nothing per frame once
// their pools are warm, drawing included.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ParticleFixtures.hpp"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every plain form of new and delete, so that none of them pairs our malloc with another free.
namespace {
void* counted(std::size_t size) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace
void* operator new(std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;
using namespace particletest;

namespace {

using ParticleSteadyState = ParticleTest;

TEST_F(ParticleSteadyState, EmittingSystemsAllocateNothingPerFrame) {
  auto gravity = gravityEmitter().real("maxParticles", 200).real("speed", 60).real("angleVariance", 180)
                     .real("gravityy", -30).real("radialAcceleration", 5).real("tangentialAcceleration", 5);
  auto* a = add(load("g.plist", gravity));
  auto* b = add(load("r.plist", PlistBuilder(gravity).integer("emitterType", 1).real("maxRadius", 50).real("rotatePerSecond", 90)));
  auto* c = add(load("f.plist", PlistBuilder(gravity).integer("positionType", 2).real("rotationEnd", 360)));
  DrawList list;
  for (int i = 0; i < 120; ++i) {
    driver.frame();
    list.clear();
    scene->visit(list, Affine::identity(), 255.0f);
  }
  const long before = allocations.load();
  for (int i = 0; i < 600; ++i) {
    a->setPosition(static_cast<float>(i % 700), 300);
    driver.frame();
    list.clear();
    scene->visit(list, Affine::identity(), 255.0f);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(a->particleCount() + b->particleCount() + c->particleCount(), 500u);
}

}  // namespace
