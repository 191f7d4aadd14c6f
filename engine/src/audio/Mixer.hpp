// SDL_mixer's functions, as the engine calls them. On the desktop SDL_mixer is opened on the
// first call of mixer(), not with the program: it links every codec it can play (FluidSynth with
// its audio servers, Opus, Vorbis, FLAC, ModPlug, mpg123), fifteen libraries more that a start
// would map before its first frame (core/SharedLibrary.hpp). In the browser SDL_mixer is linked
// into the program and the table points at it.
//
// Ownership: the table and the library live for the process.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerCalls {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_PlayingMusic) PlayingMusic;
  decltype(&Mix_PausedMusic) PausedMusic;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_SetPanning) SetPanning;
  decltype(&Mix_HaltChannel) HaltChannel;
};

// The table, SDL_mixer opened on the first call; null, with the reason in `problem` (when given),
// where it cannot be opened or lacks a function. Safe from any thread.
const MixerCalls* mixer(std::string* problem = nullptr);

// Whether SDL_mixer is loaded (or found missing), so that mixer() answers at once; if not yet,
// starts loading it on a thread of its own (once), for a caller that must not wait: a frame.
bool mixerLoadedAhead();

}  // namespace engine
