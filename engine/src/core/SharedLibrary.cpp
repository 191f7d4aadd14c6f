#include "SharedLibrary.hpp"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

namespace engine {

void* openSharedLibrary(const char* soname, std::string& problem) {
  // The loader keeps one copy per library: a second open, or one the program already links,
  // gives the same handle and state.
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    problem = why != nullptr ? why : std::string(soname) + " could not be opened";
  }
  return library;
}

void* sharedLibrarySymbol(void* library, const char* name, std::string& problem) {
  dlerror();
  void* address = dlsym(library, name);
  if (address == nullptr) {
    const char* why = dlerror();
    problem = why != nullptr ? why : std::string(name) + " is missing";
  }
  return address;
}

}  // namespace engine
#endif
