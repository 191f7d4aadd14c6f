// A long visit: ten thousand applications leave the screen with a bounded number of nodes and the
// heap where it stood after the first thousand. Heap bytes are counted by every form of new and
// delete in this program, which all go through malloc and free.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "MakeupFixture.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace {
std::atomic<long long> live_bytes{0};

void* counted(std::size_t size) noexcept {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p != nullptr) live_bytes += static_cast<long long>(malloc_usable_size(p));
  return p;
}
void uncounted(void* p) noexcept {
  if (p == nullptr) return;
  live_bytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

using namespace makeup_test;

TEST_F(MakeupTest, TenThousandApplicationsKeepTheNodeCountBoundedAndTheHeapFlat) {
  openCategory(0);
  const Vec2 point = centre(item(0, 2));
  // One application a second, as the burst's lock allows: a tap, then one frame of a second
  // (the lock lifts in it, bursts play on and finish over the next frames).
  auto apply = [&](int times, std::size_t& most_nodes) {
    for (int i = 0; i < times; ++i) {
      driver.touchDown(point);
      driver.touchUp(point);
      engine::Director::instance().mainLoop(1.0);
      most_nodes = std::max(most_nodes, s->children().size());
      driver.clearEvents();
    }
  };
  std::size_t most_nodes = 0;
  apply(1000, most_nodes);
  const long long warm = live_bytes.load();
  const std::size_t warm_most = most_nodes;
  apply(9000, most_nodes);
  EXPECT_EQ(FullScreen_ad, 10000 % 30);
  EXPECT_LE(most_nodes, makeup::kRowCount + 1 + 5) << "the sprites, the panel and a few bursts still playing";
  EXPECT_EQ(most_nodes, warm_most);
  EXPECT_LT(live_bytes.load() - warm, 16 * 1024) << "heap bytes grew by " << live_bytes.load() - warm;
  ASSERT_NE(s->burst, nullptr);
  EXPECT_EQ(s->burst->parent(), s) << "the latest burst is still on the screen";
}
