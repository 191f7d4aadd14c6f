#include "engine/audio/AudioEngine.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Mixer.hpp"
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
    if (music != nullptr) mixer()->FreeMusic(music);
  }
};

// What was asked for while the device was held, in the order asked.
struct AudioEngine::Waiting {
  struct Music {
    std::string file;
    bool loop;
  };
  struct Effect {
    std::string file;
    bool loop;
    float pan, gain;
  };
  std::optional<Music> music;  // the last asked for: it replaced any before
  std::vector<Effect> effects;
};

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() { shutdown(); }

bool AudioEngine::ensureDevice() {
  // Closed behind the engine's back (SDL_Quit, another user of the mixer): open it again.
  if (device_ == Device::Open && mixer()->QuerySpec(nullptr, nullptr, nullptr) == 0) {
    device_ = Device::Unopened;
  }
  if (device_ == Device::Unopened) {
    std::string problem;
    const MixerCalls* mix = mixer(&problem);
    if (mix == nullptr || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      engine::log("audio device unavailable, playing without sound: %s", mix == nullptr ? problem.c_str() : SDL_GetError());
      device_ = Device::Unavailable;
    } else {
      mix->AllocateChannels(32);
      mix->VolumeMusic(toMixer(musicVolume_));
      mix->Volume(-1, toMixer(effectsVolume_));
      device_ = Device::Open;
    }
  }
  return device_ == Device::Open;
}

void AudioEngine::holdDevice() {
  if (device_ != Device::Unopened) return;
  device_ = Device::Held;
  waiting_ = std::make_unique<Waiting>();
}

bool AudioEngine::releaseDevice() {
  // SDL_mixer loads on a thread of its own; the device stays held, frame after frame, till then.
  if (device_ != Device::Held || !mixerLoadedAhead()) return false;
  device_ = Device::Unopened;
  const std::unique_ptr<Waiting> waiting = std::move(waiting_);
  if (!ensureDevice()) return true;
  if (waiting->music) startMusic(waiting->music->file, waiting->music->loop);
  for (const Waiting::Effect& e : waiting->effects) startEffect(e.file, e.loop, e.pan, e.gain);
  return true;
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
  report("music", file, 0.0, loop);
  musicStarted_ = true;
  if (device_ == Device::Held) {
    waiting_->music = Waiting::Music{std::string(file), loop};
    return;
  }
  if (ensureDevice()) {
    startMusic(file, loop);
  }
}

void AudioEngine::startMusic(std::string_view file, bool loop) {
  const MixerCalls* mix = mixer();
  if (music_ != nullptr) {
    mix->HaltMusic();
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
  mix->VolumeMusic(toMixer(musicVolume_));
  if (mix->PlayMusic(music_->music, loop ? -1 : 1) != 0) {
    engine::log("music could not start: %.*s (%s)", static_cast<int>(file.size()), file.data(), SDL_GetError());
  }
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  report("music-volume", {}, musicVolume_, false);
  if (device_ == Device::Open) {
    mixer()->VolumeMusic(toMixer(musicVolume_));
  }
}

void AudioEngine::resumeBackgroundMusic() {
  report("resume-music", {}, 0.0, false);
  if (device_ == Device::Open) {
    mixer()->ResumeMusic();
  }
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  if (device_ == Device::Open) {
    return mixer()->PlayingMusic() != 0 && mixer()->PausedMusic() == 0;
  }
  return musicStarted_;
}

// The effects decoded so far, by file name; null for a file that failed, so it is not read again.
struct AudioEngine::LoadedEffects {
  std::unordered_map<std::string, Mix_Chunk*> chunks;

  Mix_Chunk* chunkFor(std::string_view file) {
    if (auto it = chunks.find(std::string(file)); it != chunks.end()) {
      return it->second;
    }
    Mix_Chunk* chunk = nullptr;
    // An effect is decoded whole into the chunk: its file's bytes can go at once.
    if (const auto bytes = Files::readAsset(file)) {
      chunk = decodeEffect(*bytes, file);
    }
    chunks.emplace(std::string(file), chunk);
    return chunk;
  }
};

unsigned AudioEngine::playEffect(std::string_view file, bool loop, float /*pitch*/, float pan, float gain) {
  report("effect", file, gain, loop);
  if (device_ == Device::Held) {
    waiting_->effects.push_back({std::string(file), loop, pan, gain});
    return nextId_++;
  }
  return ensureDevice() ? startEffect(file, loop, pan, gain) : 0;
}

unsigned AudioEngine::startEffect(std::string_view file, bool loop, float pan, float gain) {
  if (!effects_) effects_ = std::make_unique<LoadedEffects>();
  Mix_Chunk* chunk = effects_->chunkFor(file);
  if (chunk == nullptr) {
    return 0;
  }
  const MixerCalls* mix = mixer();
  const int channel = mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  if (channel < 0) {
    engine::log("sound could not play: %.*s (%s)", static_cast<int>(file.size()), file.data(), SDL_GetError());
    return 0;
  }
  mix->Volume(channel, toMixer(effectsVolume_ * gain));
  const float p = std::clamp(pan, -1.0f, 1.0f);
  mix->SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p))),
                  static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p))));
  return nextId_++;
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  report("effects-volume", {}, effectsVolume_, false);
  if (device_ == Device::Open) {
    mixer()->Volume(-1, toMixer(effectsVolume_));
  }
}

void AudioEngine::stopAllEffects() {
  report("stop-effects", {}, 0.0, false);
  if (device_ == Device::Held) {
    waiting_->effects.clear();
  } else if (device_ == Device::Open) {
    mixer()->HaltChannel(-1);
  }
}

int AudioEngine::mixerMusicVolume() const { return device_ == Device::Open ? mixer()->VolumeMusic(-1) : toMixer(musicVolume_); }
int AudioEngine::mixerEffectsVolume() const { return device_ == Device::Open ? mixer()->Volume(-1, -1) : toMixer(effectsVolume_); }

void AudioEngine::shutdown() {
  const MixerCalls* mix = device_ == Device::Open ? mixer() : nullptr;
  const bool open = mix != nullptr && mix->QuerySpec(nullptr, nullptr, nullptr) != 0;
  if (open) {
    mix->HaltChannel(-1);
    mix->HaltMusic();
  }
  if (effects_) {
    for (auto& [name, chunk] : effects_->chunks) {
      if (chunk != nullptr) mixer()->FreeChunk(chunk);
    }
  }
  effects_.reset();
  music_.reset();
  waiting_.reset();
  // The device stays open: closing it waits for SDL's audio thread to play out two buffers of
  // silence (50 ms and more), on every reset and at the end of every run. A later start uses it
  // as it is; SDL_Quit or the end of the process closes it.
  device_ = open ? Device::Open : Device::Unopened;
  musicStarted_ = false;
  musicVolume_ = 1.0f;
  effectsVolume_ = 1.0f;
  if (open) {
    mix->VolumeMusic(toMixer(musicVolume_));
    mix->Volume(-1, toMixer(effectsVolume_));
  }
}

}  // namespace engine
