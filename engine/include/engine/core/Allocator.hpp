// The C library's allocator, set once for a game that decodes large images on worker threads and
// frees them on the main thread.
//
// glibc raises the size from which a block gets pages of its own to the size of each such block
// freed. After the first image is let go, later images are carved out of the heaps of the
// threads that decoded them; freed, they leave holes there that stay resident, and the next
// screen's images, of other sizes, fit them badly: resident memory creeps screen after screen.
// A fixed size keeps every large block (decoded pixels, the GL's copies of them) in pages of its
// own, given back to the system as soon as it is freed.
//
// Ownership: nothing is handed out; the setting holds for the whole process. Where the C library
// is not glibc (Android's, the browser's) it does nothing.
#pragma once

#include <cstddef>

namespace engine {

// Blocks of this many bytes or more get pages of their own: glibc's own starting value, kept.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{128} << 10;

// Fixes the size above; called first thing in the process, before any thread starts.
void keepLargeBlocksOffTheHeap();

}  // namespace engine
