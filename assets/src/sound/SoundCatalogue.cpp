// Every sound file of the game, by the exact name the game plays it under.
#include "Registry.hpp"

#include "sound/Cheers.hpp"
#include "sound/Encoders.hpp"
#include "sound/InterfaceSounds.hpp"
#include "sound/Level.hpp"
#include "sound/Music.hpp"
#include "sound/ToolLoops.hpp"

#include <cstdio>

namespace assetgen::sound {

namespace {

// Mono effects and speech need less than the stereo music.
constexpr int kEffectKbps = 96;
// The rate follows the channel count in levelled, so a stereo buffer gets this one even when it is
// an effect.
constexpr int kMusicKbps = 128;

using Maker = Pcm (*)();

enum class Use { Once, Looped };

// Patches an empty buffer, levels it, then encodes. The wav branch returns before `use` is read,
// so looping matters only for mp3 files.
std::vector<std::uint8_t> levelled(Pcm pcm, const char* name, bool wav, Use use) {
  if (pcm.samples.empty()) {
    std::fprintf(stderr, "sound: %s came out empty; writing one second of silence\n", name);
    pcm = monoSeconds(1.0);
  }
  normalise(pcm);
  if (wav) return encodeWav16(pcm);
  const int kbps = pcm.channels == 2 ? kMusicKbps : kEffectKbps;
  return use == Use::Looped ? encodeMp3Loop(pcm, kbps) : encodeMp3(pcm, kbps);
}

// The ending of the name picks the format: "camera_Click.wav" becomes 16-bit wav, the rest mp3.
// The maker runs inside the stored lambda, not here. The lambda keeps the bare `name` pointer, so
// callers must pass text that outlives it, such as a literal.
void addSound(Registry& registry, const char* name, Maker make, Use use = Use::Once) {
  const bool wav = std::string(name).ends_with(".wav");
  registry.file(name, [name, make, wav, use] { return levelled(make(), name, wav, use); });
}

void registerSounds(Registry& registry) {
  addSound(registry, "click.mp3", &click);
  addSound(registry, "tap_sound.mp3", &tapSound);
  addSound(registry, "done.mp3", &doneChime);
  addSound(registry, "play_btn.mp3", &playButton);
  addSound(registry, "texture_change.mp3", &textureChange);
  addSound(registry, "Particle_sound.mp3", &particleSparkle);
  addSound(registry, "camera_Click.wav", &cameraShutter);

  addSound(registry, "Cream_playing.mp3", &creamRub, Use::Looped);
  addSound(registry, "shower.mp3", &showerSpray, Use::Looped);
  addSound(registry, "towel_playing.mp3", &towelRub, Use::Looped);
  addSound(registry, "steam_playing.mp3", &steamHiss, Use::Looped);

  // A cheer needs its index, which a plain Maker pointer cannot carry, so these entries capture
  // `i` and bypass addSound.
  for (std::size_t i = 0; i < kCheerCount; ++i) {
    const char* name = kCheers[i].file;
    registry.file(name, [name, i] { return levelled(spokenCheer(i), name, false, Use::Once); });
  }

  addSound(registry, "prom night title.mp3", &titleJingle);
  addSound(registry, "prom_bg.mp3", &backgroundMusic, Use::Looped);
}

// The flag exists for its initialiser, which hooks registerSounds in during static initialisation.
const bool registered = addGenerator("sounds", &registerSounds);

}  // namespace

}  // namespace assetgen::sound
