/*
 * Turns the build's QUILLABY_ACTIVITY_CLASS macro into a string, refusing to compile without it.
 */
#include "game/app/HostConfig.hpp"

#ifndef QUILLABY_ACTIVITY_CLASS
#error "QUILLABY_ACTIVITY_CLASS must name the host activity's class path (set by game/CMakeLists.txt)"
#endif

const char* AppActivityClassName = QUILLABY_ACTIVITY_CLASS;
