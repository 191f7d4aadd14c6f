// The lines the libraries under the engine would write on standard error themselves, made lines
// of the engine's log instead (engine/core/Log.hpp), so they reach the same place with the same
// mark: SDL's own log, and ALSA's error lines (linked where the build finds it, the library SDL
// opens for sound on Linux). Installed once, for the whole process; safe to call
// again.
//
// What no handler reaches writes on standard error as before: libpng's warnings (the PNG
// decoder keeps libpng's default warning handler), mpg123's notes on a damaged MP3 (SDL_mixer owns
// the decoder handle), libtiff's warnings, and Xlib's last words when the display goes away.
#pragma once

namespace engine::sdl {

void routeLibraryLogs();

}  // namespace engine::sdl
