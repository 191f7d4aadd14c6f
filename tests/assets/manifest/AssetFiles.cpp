// Every file the game names is in the asset folder and opens with the library the game uses
// for it: SDL2_image for pictures, libplist for particle systems, SDL2_mixer for sounds.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Manifest.hpp"
#include "Pixels.hpp"
#include "support/TestFolders.hpp"

namespace {

using assetgen::AssetKind;
using assettest::assetPath;

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += "\n  " + n;
  return out;
}

TEST(AssetFolder, HoldsEveryFileTheGameNames) {
  std::vector<std::string> missing;
  for (const auto& name : assetgen::manifest()) {
    if (!std::filesystem::is_regular_file(assetPath(name))) missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing in " << testsupport::assetFolder().string() << ":"
                               << joined(missing);
}

TEST(AssetFolder, EveryPictureDecodes) {
  std::vector<std::string> bad;
  for (const auto& name : assetgen::manifestOf(AssetKind::Image)) {
    if (!std::filesystem::is_regular_file(assetPath(name))) continue;  // reported above
    const auto pixels = assettest::loadPixels(name);
    if (!pixels.valid()) bad.push_back(name);
  }
  EXPECT_TRUE(bad.empty()) << "does not decode:" << joined(bad);
}

TEST(AssetFolder, EveryParticleFileIsAPropertyListDictionary) {
  std::vector<std::string> bad;
  for (const auto& name : assetgen::manifestOf(AssetKind::ParticleSystem)) {
    std::ifstream in(assetPath(name), std::ios::binary);
    if (!in) continue;  // reported above
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root || plist_get_node_type(root) != PLIST_DICT || plist_dict_get_size(root) == 0) {
      bad.push_back(name);
    }
    if (root) plist_free(root);
  }
  EXPECT_TRUE(bad.empty()) << "not a particle dictionary:" << joined(bad);
}

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
};

TEST_F(SoundFiles, EverySoundDecodesAsAnEffect) {
  std::vector<std::string> bad;
  for (const auto& name : assetgen::manifestOf(AssetKind::Sound)) {
    if (!std::filesystem::is_regular_file(assetPath(name))) continue;  // reported above
    Mix_Chunk* chunk = Mix_LoadWAV(assetPath(name).c_str());
    if (!chunk || chunk->alen == 0) bad.push_back(name + " (" + Mix_GetError() + ")");
    if (chunk) Mix_FreeChunk(chunk);
  }
  EXPECT_TRUE(bad.empty()) << "does not decode:" << joined(bad);
}

}  // namespace
