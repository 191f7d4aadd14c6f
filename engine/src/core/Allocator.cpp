#include "engine/core/Allocator.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepLargeBlocksOffTheHeap() {
#if defined(__GLIBC__)
  // Setting it at all is what stops glibc from raising it; the trim threshold stays as it was.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes));
#endif
}

}  // namespace engine
