// The first minute of play: the script's output lists the screens, their sounds and the host
// calls in the order the screen flow gives them.
#include <algorithm>

#include "ShippedScript.hpp"

using tour::linesOf;

namespace {

class FirstMinute : public tour::ShippedScript {
 protected:
  void SetUp() override { play("first-minute.txt"); }
};

}  // namespace

TEST_F(FirstMinute, VisitsTheScreensInTheOrderOfTheFlow) {
  EXPECT_EQ(linesOf(output, "scene:"), (std::vector<std::string>{
                                           "scene: Loading_Screen immediate",
                                           "scene: HelloWorld immediate",
                                           "scene: level_screen move-in-left 1.0",
                                           "scene: spa_screen_playarea flip-horizontal 1.0",
                                           "scene: level_screen page-turn-backward 2.0",
                                           "scene: Makeup_screen_playarea flip-vertical 1.0",
                                           "scene: level_screen immediate",
                                           "scene: Dressup_playarea bar-wipe-vertical 1.0",
                                           "scene: level_screen immediate",
                                           "scene: HelloWorld immediate",
                                       }));
}

TEST_F(FirstMinute, PlaysEachTriggersSoundAndAsksTheHostAtItsMoments) {
  std::vector<std::string> triggers;
  for (const auto& line : linesOf(output, "audio: effect ")) {
    if (line.find("tap_sound") == std::string::npos) triggers.push_back(line);
  }
  EXPECT_EQ(triggers, (std::vector<std::string>{
                          "audio: effect prom night title.mp3 loop=0",
                          "audio: effect play_btn.mp3 loop=0",
                          "audio: effect click.mp3 loop=0",       // the spa view
                          "audio: effect done.mp3 loop=0",        // the spa's level button
                          "audio: effect click.mp3 loop=0",       // the makeup view
                          "audio: effect click.mp3 loop=0",       // the dress-up view
                          "audio: effect click.mp3 loop=0",       // home
                          "audio: effect prom night title.mp3 loop=0",
                          "audio: effect done.mp3 loop=0",        // the video button
                      }));
  EXPECT_EQ(linesOf(output, "host:"), (std::vector<std::string>{
                                          "host: extiDialog missing",
                                          "host: showChartboost_FULLAD missing",
                                          "host: showFullAd missing",
                                          "host: showFullAd missing",
                                          "host: showFullAd missing",
                                          "host: showFullAd missing",
                                          "host: showChartboost_FULLAD missing",
                                          "host: displayVideoAds missing",
                                          "host: extiDialog missing",
                                      }));
  // The sound switch went off and on again on the title screen.
  const auto volumes = linesOf(output, "audio: music-volume");
  EXPECT_NE(std::find(volumes.begin(), volumes.end(), "audio: music-volume 0"), volumes.end());
  EXPECT_EQ(volumes.back(), "audio: music-volume 0.5");
}
