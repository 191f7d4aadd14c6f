// Sound over SDL_mixer: one background-music track and any number of sound effects, each group
// with its own volume (0 to 1, passed to the mixer exactly: 0 is silent). The device is opened on
// first use and kept for the process; where none can be opened the calls still take effect on the recorded state and reach
// the observer, and nothing is played. A file that is missing or cannot be decoded is logged once
// and skipped. Sound files are read as every asset is (Files::readAsset: regular files of bounded
// size only, so a FIFO or a device under a sound's name cannot stall or flood the game) and
// decoded from memory after their header checks (SoundFile.hpp).
//
// A start can hold the device closed until its first frame shows (holdDevice): opening it, and
// loading SDL_mixer, is then done after the frame instead of before it.
//
// Ownership: the engine owns the loaded effects and the music with the bytes it streams from.
#pragma once

#include <memory>
#include <string>
#include <string_view>


namespace engine {

class AudioEngine {
 public:
  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  void playBackgroundMusic(std::string_view file, bool loop);
  void setBackgroundMusicVolume(float volume);
  float backgroundMusicVolume() const { return musicVolume_; }
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const;

  // Returns an id for the playing effect, 0 when nothing could be played. The mixer cannot
  // change pitch: anything but 1.0 plays at the normal pitch.
  unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                      float gain = 1.0f);
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  void stopAllEffects();

  // The mixer's own volume values (0-128), as last set, for checking that volumes arrive.
  int mixerMusicVolume() const;
  int mixerEffectsVolume() const;
  bool hasDevice() const { return device_ == Device::Open; }

  // Keeps the device closed until releaseDevice(). The calls meanwhile are reported and take
  // effect on the recorded state as ever; the music asked for and the effects started meanwhile
  // play when the device opens. Only an unopened device can be held.
  void holdDevice();
  // Opens a held device and starts what was asked for meanwhile; nothing when none is held.
  // Never waits for SDL_mixer to load: while it loads (on a thread of its own) the device stays
  // held, and the call is made again, a frame later. Returns whether it opened the device now
  // (or found none): milliseconds of the frame are gone to that.
  bool releaseDevice();

  // Stops every sound, forgets loaded sounds and returns volumes to their first values. An open
  // device stays open (closing one costs its thread's last buffers, 50 ms and more).
  void shutdown();

 private:
  enum class Device { Unopened, Held, Open, Unavailable };
  struct LoadedMusic;
  struct LoadedEffects;
  struct Waiting;
  bool ensureDevice();
  void startMusic(std::string_view file, bool loop);
  unsigned startEffect(std::string_view file, bool loop, float pan, float gain);

  Device device_ = Device::Unopened;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  bool musicStarted_ = false;
  std::unique_ptr<LoadedMusic> music_;
  std::unique_ptr<LoadedEffects> effects_;  // made with the first effect played
  std::unique_ptr<Waiting> waiting_;  // what waits for a held device
  unsigned nextId_ = 1;
};

}  // namespace engine
