// The makeup script: every category painted, then the three ways out; the trace shows the
// painted face, the sounds of each opening and application, and the screens in the flow's order.
#include <filesystem>

#include "ShippedScript.hpp"

using tour::linesOf;

namespace {

class MakeupScript : public tour::ShippedScript {
 protected:
  void SetUp() override { play("makeup.txt"); }
};

}  // namespace

TEST_F(MakeupScript, PaintsEveryCategoryOfTheFace) {
  std::vector<std::string> layers;
  for (const std::string& line : linesOf(output, "dump: ")) {
    if (line.find("_layer\"") != std::string::npos) layers.push_back(line.substr(0, line.find(" pos=")));
  }
  EXPECT_EQ(layers, (std::vector<std::string>{
                        R"(dump:     Sprite name="eye_brow_layer" content="eye_brow_use_7.png")",
                        R"(dump:     Sprite name="eye_shadow_layer" content="eye_shadow_use_2.png")",
                        R"(dump:     Sprite name="lens_layer" content="lens_use_3.png")",
                        R"(dump:     Sprite name="eye_lash_layer" content="eye-lash-use_4.png")",
                        R"(dump:     Sprite name="lips_layer" content="lips_use_5.png")",
                        R"(dump:     Sprite name="blush_layer" content="eye_blush_use_3.png")",
                    }));
  for (const std::string& line : linesOf(output, "dump: ")) {
    if (line.find("_layer\"") != std::string::npos) {
      EXPECT_NE(line.find("visible=1"), std::string::npos) << line;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(data.path() / "makeup-painted.png"));
}

TEST_F(MakeupScript, EachOpeningClicksAndEachApplicationChangesTheTextureAndCheers) {
  std::vector<std::string> effects;
  for (std::string line : linesOf(output, "audio: effect ")) {
    for (const char* cheer : {"pretty.mp3", "ohwow.mp3", "Perfect.mp3"}) {
      if (line.find(cheer) != std::string::npos) line = "cheer";
    }
    effects.push_back(line);
  }
  const std::string click = "audio: effect click.mp3 loop=0";
  const std::string change = "audio: effect texture_change.mp3 loop=0";
  std::vector<std::string> painting;
  for (int c = 0; c < 6; ++c) {
    if (c == 3) painting.push_back(click);  // the strip's next arrow
    painting.push_back(click);
    if (c == 3) painting.push_back(click);  // the panel's next arrow
    painting.insert(painting.end(), {change, "cheer"});
  }
  const auto first = std::find(effects.begin(), effects.end(), change) - 1;
  ASSERT_GE(effects.end() - first, std::ptrdiff_t(painting.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + std::ptrdiff_t(painting.size())), painting);
  EXPECT_TRUE(linesOf(output, "host: AppLovin_FullAd").empty()) << "six applications show no advertisement";
}

TEST_F(MakeupScript, LeavesByTheLevelButtonTheBackKeyAndThePanel) {
  EXPECT_EQ(linesOf(output, "scene:"), (std::vector<std::string>{
                                           "scene: Loading_Screen immediate",
                                           "scene: HelloWorld immediate",
                                           "scene: level_screen move-in-left 1.0",
                                           "scene: Makeup_screen_playarea flip-vertical 1.0",
                                           "scene: level_screen page-turn-backward 2.0",
                                           "scene: Makeup_screen_playarea flip-vertical 1.0",
                                           "scene: level_screen immediate",
                                           "scene: Makeup_screen_playarea flip-vertical 1.0",
                                           "scene: level_screen immediate",
                                       }));
  EXPECT_EQ(linesOf(output, "audio: effect done.mp3").size(), 1u) << "the level button";
  EXPECT_EQ(linesOf(output, "log: You pressed back button").size(), 1u);
}

TEST_F(MakeupScript, PlaysTheSameEveryTime) {
  const std::string first = output;
  play("makeup.txt");
  EXPECT_EQ(output, first);
}
