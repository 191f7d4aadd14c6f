// The shipped spa treatment script, played through the headless runner on the real game: the
// trace shows every step's praise in order with its completion burst, the timed completions, and
// a last release that celebrates.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"
#include "desktop/HeadlessRunner.hpp"
#include "desktop/Script.hpp"
#include "engine/core/Files.hpp"
#include "support/EngineTest.hpp"
#include "support/TestFolders.hpp"

namespace {

struct TraceLine {
  double time;
  std::string text;
};

// "[  19.333] audio: effect ohwow.mp3 loop=0" into its clock and its text.
std::vector<TraceLine> parseTrace(const std::string& output) {
  std::vector<TraceLine> trace;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    const auto close = line.find("] ");
    if (line.empty() || line[0] != '[' || close == std::string::npos) continue;
    trace.push_back({std::stod(line.substr(1, close - 1)), line.substr(close + 2)});
  }
  return trace;
}

std::string effectOf(const std::string& text) {
  const std::string prefix = "audio: effect ";
  if (text.rfind(prefix, 0) != 0) return {};
  return text.substr(prefix.size(), text.find(" loop=") - prefix.size());
}

class SpaTreatment : public ::testing::Test {
 protected:
  static std::string play() {
    std::ifstream file(testsupport::scriptFolder() / "spa-treatment.txt");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto script = desktop::parseScript(text);
    EXPECT_TRUE(script.ok()) << script.error->describe();
    testsupport::TempFolder data;
    engine::Files::setAssetRoot(testsupport::assetFolder());
    engine::Files::setWritableFolder(data.path());
    resetGlobalState();
    GameApplication app;
    std::ostringstream out;
    EXPECT_EQ(desktop::runHeadless(app, script.commands, {}, out), 0);
    return out.str();
  }
  // One play serves every test of the suite.
  static void SetUpTestSuite() {
    output = new std::string(play());
    trace = new std::vector<TraceLine>(parseTrace(*output));
  }
  static void TearDownTestSuite() {
    delete output;
    delete trace;
  }
  static std::string* output;
  static std::vector<TraceLine>* trace;
};

std::string* SpaTreatment::output = nullptr;
std::vector<TraceLine>* SpaTreatment::trace = nullptr;

}  // namespace

TEST_F(SpaTreatment, PraisesEveryStepInTheOrderOfTheTreatment) {
  std::vector<std::string> praise;
  for (const auto& line : *trace) {
    const std::string effect = effectOf(line.text);
    if (effect == "ohwow.mp3" || effect == "cool.mp3" || effect == "nice1.mp3") praise.push_back(effect);
  }
  EXPECT_EQ(praise, (std::vector<std::string>{
                        "ohwow.mp3",  // 1 sponge: the foam is full
                        "ohwow.mp3",  //   its release hands on to step 2
                        "cool.mp3",   // 2 first shower: the foam is gone
                        "cool.mp3",   //   its release hands on to step 3
                        "nice1.mp3",  // 3 first towel
                        "ohwow.mp3",  // 4 eye tool
                        "ohwow.mp3",  // 5 pimple remover
                        "ohwow.mp3",  // 6 plucker
                        "ohwow.mp3",  // 7 steamer, 2.3 s after its first move
                        "cool.mp3",   // 8, 9 both slices laid, the cucumbers' end
                        "ohwow.mp3",  // 10 yellow cream
                        "cool.mp3",   // 11 second shower
                        "nice1.mp3",  // 12 second towel
                        "ohwow.mp3",  // 13 pink cream
                        "cool.mp3",   // 14 third shower
                        "nice1.mp3",  // 15 third towel
                        "ohwow.mp3",  // 16 powder, 2 s after the next arrow's press
                        "ohwow.mp3",  // 17 the final touch's release
                    }));
}

TEST_F(SpaTreatment, EveryFinishWithABurstStartsItWithItsPraise) {
  std::vector<double> bursts;
  for (std::size_t i = 0; i < trace->size(); ++i) {
    if (effectOf((*trace)[i].text) != "Particle_sound.mp3") continue;
    bursts.push_back((*trace)[i].time);
    ASSERT_GT(i, 0u);
    const std::string before = effectOf((*trace)[i - 1].text);
    EXPECT_TRUE(before == "ohwow.mp3" || before == "cool.mp3" || before == "nice1.mp3") << (*trace)[i - 1].text;
    EXPECT_EQ((*trace)[i - 1].time, (*trace)[i].time);
  }
  // Steps 1 to 5 and 10 to 15 at their finish, the powder's completion, the final release; the
  // plucker, the steamer and the cucumbers have none.
  EXPECT_EQ(bursts.size(), 13u);
  EXPECT_EQ(output->find("not loaded"), std::string::npos) << "every burst's file loaded";
}

TEST_F(SpaTreatment, EndsWithAReleaseThatCelebratesAtTheFinalTouch) {
  std::vector<std::string> audio;
  for (const auto& line : *trace) {
    if (line.text.rfind("audio:", 0) == 0) audio.push_back(line.text);
  }
  ASSERT_GE(audio.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(audio.end() - 3, audio.end()),
            (std::vector<std::string>{"audio: stop-effects", "audio: effect ohwow.mp3 loop=0",
                                      "audio: effect Particle_sound.mp3 loop=0"}));
  EXPECT_NE(output->find("name=\"final_touch_icon\" content=\"final_touch_panal.png\" pos=(4410,220.42)"),
            std::string::npos);
  EXPECT_NE(output->find("name=\"powder_icon\" content=\"powder_panal.png\" pos=(4040,240.42)"), std::string::npos);
  std::vector<std::string> scenes;
  for (const auto& line : *trace) {
    if (line.text.rfind("scene:", 0) == 0) scenes.push_back(line.text);
  }
  EXPECT_EQ(scenes.back(), "scene: spa_screen_playarea flip-horizontal 1.0") << "the spa was never left";
}

TEST_F(SpaTreatment, PlaysTheSameEveryTime) { EXPECT_EQ(play(), *output); }
