#include "engine/platform/sdl/LibraryLogs.hpp"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.hpp"

#ifdef QUILLABY_WITH_ALSA
#include <alsa/asoundlib.h>

// The C function, named here: ALSA's header (1.2.8) declares it outside its extern "C" block, so
// that C++ would look for a mangled name the library does not have.
extern "C" snd_local_error_handler_t alsaSetLocalErrorHandler(snd_local_error_handler_t handler) __asm__(
    "snd_lib_error_set_local");
#endif

namespace engine::sdl {
namespace {

void fromSdl(void*, int, SDL_LogPriority, const char* message) { engine::log("SDL: %s", message); }

#ifdef QUILLABY_WITH_ALSA
// Worded as ALSA's own handler words it ("ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) ..."), so
// that the line is the one its documentation and every search know.
void fromAlsa(const char* file, int line, const char* function, int error, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // ALSA hushes its own lines for a while (listing the devices tries every card) by giving the
  // thread a local handler, which its default handler obeys: so does this one.
  if (const snd_local_error_handler_t local = alsaSetLocalErrorHandler(nullptr)) {
    alsaSetLocalErrorHandler(local);
    local(file, line, function, error, format, args);
    va_end(args);
    return;
  }
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (error != 0) {
    engine::log("ALSA lib %s:%d:(%s) %s: %s", file, line, function, text, snd_strerror(error));
  } else {
    engine::log("ALSA lib %s:%d:(%s) %s", file, line, function, text);
  }
}
#endif

}  // namespace

void routeLibraryLogs() {
  SDL_LogSetOutputFunction(fromSdl, nullptr);
#ifdef QUILLABY_WITH_ALSA
  snd_lib_error_set_handler(fromAlsa);
#endif
}

}  // namespace engine::sdl
