#include "Mixer.hpp"

#include <atomic>
#include <mutex>
#include <thread>

#include "../core/SharedLibrary.hpp"

namespace engine {
namespace {

// Each of MixerCalls's members, named once: F(member) for Mix_<member>.
#define QUILLABY_MIXER_CALLS(F)                                                                        \
  F(OpenAudio) F(QuerySpec) F(AllocateChannels) F(VolumeMusic) F(Volume) F(LoadMUS_RW) F(FreeMusic)   \
  F(PlayMusic) F(HaltMusic) F(ResumeMusic) F(PlayingMusic) F(PausedMusic) F(LoadWAV_RW) F(FreeChunk) \
  F(PlayChannelTimed) F(SetPanning) F(HaltChannel)

struct Loaded {
  MixerCalls calls{};
  bool ok = false;
  std::string problem;
};

Loaded load() {
  Loaded loaded;
#ifdef __EMSCRIPTEN__
#define QUILLABY_LINKED(name) loaded.calls.name = &Mix_##name;
  QUILLABY_MIXER_CALLS(QUILLABY_LINKED)
#undef QUILLABY_LINKED
  loaded.ok = true;
#else
  // SDL2_mixer's soname, the same for every 2.x release.
  void* library = openSharedLibrary("libSDL2_mixer-2.0.so.0", loaded.problem);
  if (library == nullptr) return loaded;
  loaded.ok = true;
#define QUILLABY_BOUND(name)                                                                                \
  loaded.calls.name = sharedLibraryFunction<decltype(loaded.calls.name)>(library, "Mix_" #name, loaded.problem); \
  loaded.ok = loaded.ok && loaded.calls.name != nullptr;
  QUILLABY_MIXER_CALLS(QUILLABY_BOUND)
#undef QUILLABY_BOUND
#endif
  return loaded;
}

std::atomic<bool> settled{false};

}  // namespace

const MixerCalls* mixer(std::string* problem) {
  // Never destroyed: sounds may be freed while the process ends.
  static const Loaded* loaded = [] {
    const Loaded* made = new Loaded(load());
    settled.store(true, std::memory_order_release);
    return made;
  }();
  if (!loaded->ok && problem != nullptr) *problem = "SDL_mixer could not be loaded: " + loaded->problem;
  return loaded->ok ? &loaded->calls : nullptr;
}

bool mixerLoadedAhead() {
  if (settled.load(std::memory_order_acquire)) return true;
#ifdef __EMSCRIPTEN__
  mixer();  // linked in: nothing to wait for
  return true;
#else
  static std::once_flag started;
  // Left to run on its own: it only maps a library, which the loader finishes before the
  // process ends.
  std::call_once(started, [] { std::thread([] { mixer(); }).detach(); });
  return false;
#endif
}

}  // namespace engine
