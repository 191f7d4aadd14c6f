// Where the game's host lives on Android: the slash-separated class path of the activity whose
// static methods the bridge calls. Fixed at build time (CMake cache variable
// QUILLABY_ACTIVITY_CLASS); nothing writes it at run time.
#pragma once

extern const char* AppActivityClassName;
