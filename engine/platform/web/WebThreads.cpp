// Threads in a page without them. Threads in the browser need SharedArrayBuffer, which a page
// gets only when its server sends cross-origin isolation headers: the game is built without, so
// that any static host serves it. A thread started here runs to its end at once, on the caller's
// thread, and joining it returns at once. That suits the work the game gives a thread: a job that
// runs to its end (the photo's encode and write: the frame that takes the photo waits for it).
// Work that waits for more work (the decode pool's workers) must not start threads on the web;
// the decode pool starts none there and its taker decodes.
#include <pthread.h>

#include <cstdint>

namespace {
std::uintptr_t lastThread = 0;
}

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t* /*attributes*/, void* (*start)(void*), void* argument) {
  *thread = reinterpret_cast<pthread_t>(++lastThread);
  start(argument);
  return 0;
}

int pthread_join(pthread_t /*thread*/, void** result) {
  if (result != nullptr) *result = nullptr;
  return 0;
}

int pthread_detach(pthread_t /*thread*/) { return 0; }

}  // extern "C"
