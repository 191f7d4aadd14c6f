#include "TiffDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "../core/SharedLibrary.hpp"

namespace engine {
namespace {

struct Loader {
  decltype(&IMG_LoadTyped_RW) loadTyped = nullptr;
  std::string problem;
};

Loader open() {
  Loader loader;
#ifdef __EMSCRIPTEN__
  loader.loadTyped = &IMG_LoadTyped_RW;
#else
  // SDL2_image's soname, the same for every 2.x release.
  void* library = openSharedLibrary("libSDL2_image-2.0.so.0", loader.problem);
  if (library == nullptr) return loader;
  loader.loadTyped = sharedLibraryFunction<decltype(&IMG_LoadTyped_RW)>(library, "IMG_LoadTyped_RW", loader.problem);
  const auto init = sharedLibraryFunction<decltype(&IMG_Init)>(library, "IMG_Init", loader.problem);
  if (init == nullptr) loader.loadTyped = nullptr;
  // Its first call sets the loader's shared state up, which two threads must not do at once.
  if (loader.loadTyped != nullptr) init(IMG_INIT_TIF);
#endif
  return loader;
}

}  // namespace

SDL_Surface* decodeTiff(std::span<const std::uint8_t> bytes, std::string& problem) {
  // Never destroyed: the library stays for the process.
  static const Loader* loader = new Loader(open());
  if (loader->loadTyped == nullptr) {
    problem = "SDL_image could not be loaded: " + loader->problem;
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw != nullptr ? loader->loadTyped(rw, 1, "TIF") : nullptr;
  if (surface == nullptr) problem = SDL_GetError();
  return surface;
}

}  // namespace engine
