// Counts heap allocations to show that frames of actions already running allocate nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/actions/Actions.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/EngineTest.hpp"

namespace {
// Atomic because operator new may be called from several threads at once. It is
// constant-initialized, so allocations made by other static constructors are counted correctly
// too.
std::atomic<long> allocations{0};
}  // namespace

// Every form of new and delete goes through malloc and free, so that they pair up.
void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Hands over to the single-object form, which counts it once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // This form reports failure by returning null, so it can't share the throwing one's body.
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;
using namespace engine::actions;

using SteadyState = testsupport::EngineTest;

TEST_F(SteadyState, FramesOfRunningActionsAndPendingTimersAllocateNothing) {
  image("frame1.png", 4, 4);
  image("frame2.png", 4, 4);
  for (int i = 0; i < 50; ++i) {
    auto* n = layer->addChild(std::make_unique<Node>());
    n->runAction(repeatForever(sequence(rotateTo(1.0, -5), rotateTo(1.0, 5))));
    n->runAction(repeatForever(sequence(scaleTo(0.8, 0.9f), scaleTo(0.8, 1.0f))));
    n->runAction(repeatForever(sequence(moveBy(12.0, {-1200, 0}), hide(), moveBy(0.1, {1200, 0}), show())));
    // The 100 s move and the 1000 s timer outlast the 720 frames, or 12 s, that the test runs, so
    // neither ends while counting.
    n->runAction(easeBackOut(moveBy(100.0, {10, 0})));
    n->scheduleOnceKeyed([](float) {}, 1000.0, "far");
  }
  auto* sprite = layer->addChild(Sprite::create("frame1.png"));
  auto frames = Animation::fromFiles(Director::instance().textureCache(), {"frame1.png", "frame2.png"}, 0.3);
  sprite->runAction(repeatForever(animate(std::move(frames))));
  // Warm-up: buffers reach their working size.
  driver.frames(120);
  // Two seconds of warm-up cover a full round of the rotation, the scaling and the frame
  // animation. The 600 counted frames then take them through several more restarts, so starting a
  // round again must not allocate either.
  const long before = allocations.load();
  driver.frames(600);
  EXPECT_EQ(allocations.load() - before, 0);
}
