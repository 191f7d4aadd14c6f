// One launch's start-up, as the game makes it: every image of the asset folder asked for ahead
// (the decode workers start) and, at the same moment on the main thread, the sound device opened
// and every sound loaded through the mixer. Prints the sounds that failed to load and exits 1 if
// any did. bench/sound-soak.sh runs it a few hundred times: a race at the start shows as the
// odd failed launch.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/TextureCache.hpp"

int main(int argc, char** argv) {
  const std::filesystem::path assets = argc > 1 ? argv[1] : QUILLABY_ASSET_DIR;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Files::setAssetRoot(assets);
  std::vector<std::string> images, sounds;
  for (const auto& entry : std::filesystem::directory_iterator(assets)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext == ".png") images.push_back(name);
    if (ext == ".mp3" || ext == ".wav") sounds.push_back(name);
  }
  std::sort(images.begin(), images.end());
  std::sort(sounds.begin(), sounds.end());

  engine::TextureCache textures;
  textures.prefetch(images);
  engine::AudioEngine audio;
  int failed = 0;
  for (const std::string& sound : sounds) {
    if (audio.playEffect(sound, false, 1.0f, 0.0f, 0.0f) == 0) {
      std::printf("sound not loaded: %s\n", sound.c_str());
      ++failed;
    }
  }
  textures.clear();
  return failed == 0 ? 0 : 1;
}
