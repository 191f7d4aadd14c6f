#include "engine/audio/AudioEngine.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "SoundFile.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Observer.hpp"

namespace engine {
namespace {

int toMixer(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void report(std::string_view kind, std::string_view file, double value, bool loop) {
  if (Observer* o = observer()) {
    o->onAudio(kind, file, value, loop);
  }
}

}  // namespace

// The mixer streams music from its bytes while it plays, so they go only after the music.
struct AudioEngine::LoadedMusic {
  std::vector<std::uint8_t> bytes;
  Mix_Music* music = nullptr;
  ~LoadedMusic() {
    if (music != nullptr) Mix_FreeMusic(music);
  }
};

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() { shutdown(); }

bool AudioEngine::ensureDevice() {
  // Closed behind the engine's back (SDL_Quit, another user of the mixer): open it again.
  if (device_ == Device::Open && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
    device_ = Device::Unopened;
  }
  if (device_ == Device::Unopened) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      engine::log("audio device unavailable, playing without sound: %s", SDL_GetError());
      device_ = Device::Unavailable;
    } else {
      Mix_AllocateChannels(32);
      Mix_VolumeMusic(toMixer(musicVolume_));
      Mix_Volume(-1, toMixer(effectsVolume_));
      device_ = Device::Open;
    }
  }
  return device_ == Device::Open;
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
  report("music", file, 0.0, loop);
  musicStarted_ = true;
  if (!ensureDevice()) {
    return;
  }
  if (music_ != nullptr) {
    Mix_HaltMusic();
    music_.reset();
  }
  auto bytes = Files::readAsset(file);  // logs a missing, unreadable or unsuitable file
  if (!bytes) {
    return;
  }
  auto loaded = std::make_unique<LoadedMusic>();
  loaded->bytes = std::move(*bytes);
  loaded->music = openMusic(loaded->bytes, file);
  if (loaded->music == nullptr) {
    return;
  }
  music_ = std::move(loaded);
  Mix_VolumeMusic(toMixer(musicVolume_));
  if (Mix_PlayMusic(music_->music, loop ? -1 : 1) != 0) {
    engine::log("music could not start: %.*s (%s)", static_cast<int>(file.size()), file.data(), Mix_GetError());
  }
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  report("music-volume", {}, musicVolume_, false);
  if (device_ == Device::Open) {
    Mix_VolumeMusic(toMixer(musicVolume_));
  }
}

void AudioEngine::resumeBackgroundMusic() {
  report("resume-music", {}, 0.0, false);
  if (device_ == Device::Open) {
    Mix_ResumeMusic();
  }
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  if (device_ == Device::Open) {
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
  }
  return musicStarted_;
}

Mix_Chunk* AudioEngine::chunkFor(std::string_view file) {
  if (auto it = chunks_.find(std::string(file)); it != chunks_.end()) {
    return it->second;
  }
  Mix_Chunk* chunk = nullptr;
  // An effect is decoded whole into the chunk: its file's bytes can go at once.
  if (const auto bytes = Files::readAsset(file)) {
    chunk = decodeEffect(*bytes, file);
  }
  chunks_.emplace(std::string(file), chunk);
  return chunk;
}

unsigned AudioEngine::playEffect(std::string_view file, bool loop, float /*pitch*/, float pan, float gain) {
  report("effect", file, gain, loop);
  if (!ensureDevice()) {
    return 0;
  }
  Mix_Chunk* chunk = chunkFor(file);
  if (chunk == nullptr) {
    return 0;
  }
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    engine::log("sound could not play: %.*s (%s)", static_cast<int>(file.size()), file.data(), Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, toMixer(effectsVolume_ * gain));
  const float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p))));
  return nextId_++;
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  report("effects-volume", {}, effectsVolume_, false);
  if (device_ == Device::Open) {
    Mix_Volume(-1, toMixer(effectsVolume_));
  }
}

void AudioEngine::stopAllEffects() {
  report("stop-effects", {}, 0.0, false);
  if (device_ == Device::Open) {
    Mix_HaltChannel(-1);
  }
}

int AudioEngine::mixerMusicVolume() const { return device_ == Device::Open ? Mix_VolumeMusic(-1) : toMixer(musicVolume_); }
int AudioEngine::mixerEffectsVolume() const { return device_ == Device::Open ? Mix_Volume(-1, -1) : toMixer(effectsVolume_); }

void AudioEngine::shutdown() {
  const bool open = device_ == Device::Open && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
  if (open) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& [name, chunk] : chunks_) {
    if (chunk != nullptr) {
      Mix_FreeChunk(chunk);
    }
  }
  chunks_.clear();
  music_.reset();
  // The device stays open: closing it waits for SDL's audio thread to play out two buffers of
  // silence (50 ms and more), on every reset and at the end of every run. A later start uses it
  // as it is; SDL_Quit or the end of the process closes it.
  device_ = open ? Device::Open : Device::Unopened;
  musicStarted_ = false;
  musicVolume_ = 1.0f;
  effectsVolume_ = 1.0f;
  if (open) {
    Mix_VolumeMusic(toMixer(musicVolume_));
    Mix_Volume(-1, toMixer(effectsVolume_));
  }
}

}  // namespace engine
