#include "engine/core/SdlThreads.hpp"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include <mutex>

namespace engine {

void settleSdlBeforeWorkers() {
  static std::once_flag settled;
  std::call_once(settled, [] {
    // The first of these computes every feature flag and the SIMD alignment together.
    SDL_HasSSE2();
    SDL_SIMDGetAlignment();
    SDL_GetCPUCount();
    SDL_GetCPUCacheLineSize();
    // Building any conversion picks the converters (SSE2 or plain) for the whole process; a
    // mono sound at another rate goes through float, as the mixer's loads of mono files do.
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 44100);
#ifdef __EMSCRIPTEN__
    IMG_Init(IMG_INIT_PNG);  // the page's PNG loader (the desktop decodes with libpng itself)
#endif
  });
}

void endSdlOnThisThread() { SDL_TLSCleanup(); }

}  // namespace engine
