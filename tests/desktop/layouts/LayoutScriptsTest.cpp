// The scripts that make the play areas' layout pictures (desktop/scripts/layouts), played on the
// real game: every image they show is found, every shot is written as a full-canvas picture, and
// the dump at the end shows the last state the script means to reach, so a script that has
// fallen out of step with its screen (a tap that no longer lands) fails here and not by eye.
#include <SDL_image.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/tour/ShippedScript.hpp"
#include "support/CaseNames.hpp"
#include "support/TestFolders.hpp"

namespace {

struct LayoutCase {
  const char* name;                  // desktop/scripts/layouts/<name>.txt
  std::vector<const char*> reached;  // found in the script's dumps
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }

const LayoutCase kScripts[] = {
    // The final touch's icon rests 10 points above its home once its step is done.
    {"spa", {R"(name="final_touch_icon" content="final_touch_panal.png" pos=(4410,220.42))"}},
    // The third look on every face layer.
    {"makeup",
     {R"(name="eye_brow_layer" content="eye_brow_use_10.png")", R"(name="eye_shadow_layer" content="eye_shadow_use_5.png")",
      R"(name="lens_layer" content="lens_use_5.png")", R"(name="eye_lash_layer" content="eye-lash-use_10.png")",
      R"(name="lips_layer" content="lips_use_2.png")", R"(name="blush_layer" content="eye_blush_use_9.png")"}},
    // The third outfit on every body layer, the dress where dress item 1 moved it.
    {"dressup",
     {R"(name="shoes_layer" content="shoes_use_10.png")", R"(name="dress_layer" content="dress_use_5.png" pos=(400,451))",
      R"(name="necklace_layer" content="neckles_use_8.png")", R"(name="earring_layer" content="earing_use_10.png")",
      R"(name="hair_layer" content="hair_use_6.png")", R"(name="flower_layer" content="flower_use_4.png")"}},
};

class LayoutScript : public tour::ShippedScript, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutScript, ShowsEveryImageShotsTheCanvasAndReachesItsLastState) {
  const std::string file = std::string("layouts/") + GetParam().name + ".txt";
  ASSERT_NO_FATAL_FAILURE(play(file.c_str()));
  EXPECT_EQ(output.find("asset missing"), std::string::npos) << "an image of the screen was not found";
  EXPECT_EQ(output.find("could not be decoded"), std::string::npos);
  EXPECT_EQ(output.find(" not written"), std::string::npos);

  int shots = 0;
  for (const desktop::ScriptCommand& command :
       desktop::parseScript(tour::readFile(testsupport::scriptFolder() / file)).commands) {
    if (command.kind != desktop::CommandKind::Shot) continue;
    ++shots;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{
        IMG_Load((data.path() / command.file).c_str()), &SDL_FreeSurface};
    ASSERT_NE(picture, nullptr) << command.file << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, 768) << command.file;
    EXPECT_EQ(picture->h, 1024) << command.file;
  }
  EXPECT_GE(shots, 5) << "a layout script shows its screen in several states";
  for (const char* line : GetParam().reached) EXPECT_NE(output.find(line), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Scripts, LayoutScript, ::testing::ValuesIn(kScripts),
                         testsupport::NamedAfter<&LayoutCase::name>{});

}  // namespace
