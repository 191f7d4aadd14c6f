// Feeds arbitrary bytes to the sound path as the content of a sound file, the way the audio
// engine hands one to the mixer: from memory, after its header checks, as an effect (decoded
// whole: WAV, MP3) and as music (opened for streaming, then started and stopped). Any crash,
// leak or undefined behaviour is a finding.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "SoundFile.hpp"
#include "engine/core/Log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::setLogSink([](std::string_view) {});
  // The game's device format: what every sound is converted to.
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::abort();  // with no mixer there is nothing to fuzz
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (Mix_Chunk* chunk = engine::decodeEffect(bytes, "fuzz.wav")) {
    Mix_FreeChunk(chunk);
  }
  if (Mix_Music* music = engine::openMusic(bytes, "fuzz.mp3")) {
    Mix_PlayMusic(music, 0);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
  return 0;
}
