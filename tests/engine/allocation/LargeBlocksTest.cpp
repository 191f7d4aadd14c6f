// Images decoded on a worker and freed on the main thread, screen after screen, with the small
// blocks a game keeps meanwhile between them: the allocator keeps none of the images' memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Allocator.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The sanitizers bring allocators of their own, which glibc's settings do not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUILLABY_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QUILLABY_OWN_ALLOCATOR 1
#endif
#endif

namespace {

#if defined(__GLIBC__) && !defined(QUILLABY_OWN_ALLOCATOR)
// Bytes the allocator holds in its heaps, free, for the next request.
std::size_t heldFreeBytes() { return mallinfo2().fordblks; }

TEST(LargeBlocks, ImagesFreedScreenAfterScreenLeaveNothingInTheHeaps) {
  engine::keepLargeBlocksOffTheHeap();
  std::vector<void*> kept;  // what the screens leave behind: names, nodes, log lines
  const std::size_t before = heldFreeBytes();
  for (int screen = 0; screen < 8; ++screen) {
    std::vector<void*> images;
    std::thread worker([&] {
      for (int image = 0; image < 5; ++image) {
        // From a small sprite's to a full canvas's pixels (768 x 1024 x 4), a different mix each screen.
        const std::size_t bytes = (std::size_t{160} << 10) * static_cast<std::size_t>(1 + (screen * 7 + image * 5) % 19);
        void* pixels = std::malloc(bytes);
        std::memset(pixels, 0x5a, bytes);
        images.push_back(pixels);
        kept.push_back(std::malloc(96));
      }
    });
    worker.join();
    for (void* pixels : images) std::free(pixels);
  }
  const std::size_t after = heldFreeBytes();
  for (void* p : kept) std::free(p);
  EXPECT_LT(after, before + (std::size_t{1} << 20)) << "the heaps keep " << (after - before) / 1024 << " KiB free";
}
#endif

}  // namespace
