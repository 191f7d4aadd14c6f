// A system library opened when it is first needed rather than with the program. Every library a
// program links is mapped, with all the libraries it links in turn, before main runs: for one
// that brings many of its own (SDL_mixer with its codecs) that is milliseconds of every start.
// Opened libraries stay for the process: nothing closes them, as their threads and callbacks may
// outlive whoever would.
//
// Not in the browser: there the libraries are linked into the program.
#pragma once

#include <string>

namespace engine {

// The library of that file name (its soname, "libX.so.N"), opened on the first call and the same
// handle after; null, with the loader's reason in `problem`, when it cannot be opened.
void* openSharedLibrary(const char* soname, std::string& problem);

// The address of the named symbol in an opened library; null, with the reason in `problem`,
// when the library has none.
void* sharedLibrarySymbol(void* library, const char* name, std::string& problem);

// The function of that name, as the type of the declaration `F` names (decltype(&f)).
template <class F>
F sharedLibraryFunction(void* library, const char* name, std::string& problem) {
  return reinterpret_cast<F>(sharedLibrarySymbol(library, name, problem));
}

}  // namespace engine
