// The dress-up script: a whole visit played headless on the real game, from the title to the
// popup's level button, with the outfit it leaves and the photo it writes.
#include <SDL_image.h>

#include <algorithm>

#include "ShippedScript.hpp"

using tour::linesOf;

namespace {

class DressUpScript : public tour::ShippedScript {};

}  // namespace

TEST_F(DressUpScript, DressesTheGirlTakesHerPhotoTwiceAndLeavesByThePopupsLevelButton) {
  play("dress-up.txt");
  EXPECT_EQ(linesOf(output, "scene:"), (std::vector<std::string>{
                                           "scene: Loading_Screen immediate",
                                           "scene: HelloWorld immediate",
                                           "scene: level_screen move-in-left 1.0",
                                           "scene: Dressup_playarea bar-wipe-vertical 1.0",
                                           "scene: level_screen immediate",
                                       }));
  // Every application cheers once, with the sound of its own cheer.
  const auto sounds = linesOf(output, "audio: effect ");
  const auto cheers = linesOf(output, "log: case");
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "audio: effect texture_change.mp3 loop=0"), 7);
  ASSERT_EQ(cheers.size(), 7u);
  for (const char* cheer : {"pretty.mp3", "ohwow.mp3", "Perfect.mp3"}) {
    const auto played = std::count(sounds.begin(), sounds.end(), std::string("audio: effect ") + cheer + " loop=0");
    const char* line = cheer[0] == 'p' ? "log: case1" : cheer[0] == 'o' ? "log: case2" : "log: case3";
    EXPECT_EQ(played, std::count(cheers.begin(), cheers.end(), line)) << cheer;
  }
  const auto host = linesOf(output, "host: ");
  EXPECT_EQ(std::count(host.begin(), host.end(), "host: AppLovin_FullAd missing"), 2) << "one per camera tap";
  EXPECT_EQ(std::count(host.begin(), host.end(), "host: displayVideoAds missing"), 1) << "the popup's video button";

  // The outfit at 40 s, as the dump shows it.
  const auto dump = linesOf(output, "dump: ");
  const auto has = [&dump](const std::string& piece) {
    return std::any_of(dump.begin(), dump.end(), [&piece](const std::string& l) { return l.find(piece) != std::string::npos; });
  };
  for (const char* worn : {R"(name="dress_layer" content="dress_use_8.png" pos=(400,451))",
                           R"(name="hair_layer" content="hair_use_3.png")", R"(name="earring_layer" content="earing_use_4.png")",
                           R"(name="necklace_layer" content="neckles_use_2.png")",
                           R"(name="flower_layer" content="flower_use_7.png")", R"(name="shoes_layer" content="shoes_use_3.png")"}) {
    EXPECT_TRUE(has(worn)) << worn;
  }

  SDL_Surface* photo = IMG_Load((data.path() / "Image_Save.png").c_str());
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->w, 768);
  EXPECT_EQ(photo->h, 1024);
  SDL_FreeSurface(photo);
}

TEST_F(DressUpScript, PlaysTheSameEveryTime) {
  play("dress-up.txt");
  const std::string first = output;
  play("dress-up.txt");
  EXPECT_EQ(output, first);
}
