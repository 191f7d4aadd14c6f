// The headless runner end to end on a one-screen game: a script goes in, the printed lines come
// out, with the runner's clock in front of each, in the order things happened.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TinyGame.hpp"
#include "desktop/HeadlessRunner.hpp"
#include "desktop/Script.hpp"
#include "support/EngineTest.hpp"

namespace {

std::vector<std::string> run(const std::string& scriptText, desktop::RunnerOptions options = {}) {
  const auto script = desktop::parseScript(scriptText);
  EXPECT_TRUE(script.ok()) << script.error->describe();
  tiny::TinyGame game;
  std::ostringstream out;
  EXPECT_EQ(desktop::runHeadless(game, script.commands, options, out), 0);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HeadlessRunner, PrintsEachEventAtTheFrameItHappened) {
  // 0.51 falls between frames 30 (0.500) and 31 (0.517): it is applied at 0.517.
  const auto lines = run(
      "at 0 tap 10 20\n"
      "at 0.51 down 1 2\n"
      "at 0.51 up 3 4\n"
      "at 2 key back\n"
      "at 2 key other\n");
  const std::vector<std::string> expected = {
      "[   0.000] scene: TinyScreen immediate",
      "[   0.000] log: down 10 20",
      "[   0.017] log: up 10 20",
      "[   0.517] log: down 1 2",
      "[   0.517] log: up 3 4",
      "[   1.000] log: timer",
      "[   2.000] log: key back",
      "[   2.000] log: key other",
  };
  EXPECT_EQ(lines, expected);
}

TEST(HeadlessRunner, DragMovesEveryFrameAlongTheLineThenLifts) {
  const auto lines = run("at 1.5 drag 0 0 60 30 0.05\n");
  const std::vector<std::string> expected = {
      "[   0.000] scene: TinyScreen immediate",
      "[   1.000] log: timer",
      "[   1.500] log: down 0 0",
      "[   1.517] log: move 20 10",
      "[   1.533] log: move 40 20",
      "[   1.550] log: move 60 30",
      "[   1.550] log: up 60 30",
  };
  EXPECT_EQ(lines, expected);
}

TEST(HeadlessRunner, ClockRunsOnInTheBackgroundWhileTheGameStandsStill) {
  // The timer is due 1 s into the game: half of it passes before the background, the other half
  // after 1.5 s away, so it rings at 2.5.
  const auto lines = run(
      "at 0.5 background\n"
      "at 2 foreground\n"
      "at 3 quit\n");
  const std::vector<std::string> expected = {
      "[   0.000] scene: TinyScreen immediate",
      "[   0.500] log: background",
      "[   2.000] log: foreground",
      "[   2.500] log: timer",
  };
  EXPECT_EQ(lines, expected);
}

TEST(HeadlessRunner, QuitEndsTheRunAndNothingAfterItIsApplied) {
  const auto lines = run(
      "at 0.2 tap 1 1\n"
      "at 0.3 quit\n"
      "at 0.3 tap 2 2\n"
      "at 5 key back\n");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[   0.217] log: up 1 1");
  EXPECT_EQ(lines.size(), 3u);
}

// Ctrl-C and a kill stop the run after the frame in progress, with the shell's exit codes; the
// shot writer stands in for the signal arriving mid-run.
TEST(HeadlessRunner, SigintAndSigtermStopTheRunCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    desktop::RunnerOptions options;
    options.writeShot = [signal](const std::filesystem::path&, std::string&) { return std::raise(signal) == 0; };
    const auto script = desktop::parseScript("at 1 shot now.png\nat 86400 quit\n");
    tiny::TinyGame game;
    std::ostringstream out;
    EXPECT_EQ(desktop::runHeadless(game, script.commands, options, out), 128 + signal);
    const std::string text = out.str();
    EXPECT_NE(text.find("[   1.000] runner: stopped by " + std::string(signal == SIGINT ? "SIGINT" : "SIGTERM")),
              std::string::npos) << text;
  }
  // Outside a run the signals are as they were.
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(HeadlessRunner, EndsRightAfterTheLastCommand) {
  EXPECT_EQ(run(""), std::vector<std::string>{"[   0.000] scene: TinyScreen immediate"});
  const auto lines = run("at 10 key back\n");
  EXPECT_EQ(lines.back(), "[  10.000] log: key back");
}

TEST(HeadlessRunner, DumpsTheRunningSceneWithTheClock) {
  const auto lines = run("at 0.25 dump\n");
  const std::vector<std::string> expected = {
      "[   0.000] scene: TinyScreen immediate",
      "[   0.250] dump: Scene pos=(0,0) scale=(1,1) rot=0 opacity=255 visible=1 z=0 box=(0,0,768,1024)",
      "[   0.250] dump:   TinyScreen pos=(0,0) scale=(1,1) rot=0 opacity=255 visible=1 z=0 box=(0,0,768,1024)",
  };
  EXPECT_EQ(lines, expected);
}

TEST(HeadlessRunner, ShotsLandInTheShotFolderAndReportTheirResult) {
  std::vector<std::string> asked;
  desktop::RunnerOptions options;
  options.shotFolder = "pictures";
  options.writeShot = [&asked](const std::filesystem::path& file, std::string& error) {
    asked.push_back(file.string());
    if (file.filename() == "refused.png") {
      error = "disk full";
      return false;
    }
    return true;
  };
  const auto lines = run("at 0.1 shot title.png\nat 0.2 shot /abs/refused.png\n", options);
  EXPECT_EQ(asked, (std::vector<std::string>{"pictures/title.png", "/abs/refused.png"}));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "[   0.100] shot: pictures/title.png");
  EXPECT_EQ(lines[2], "[   0.200] shot: /abs/refused.png not written (disk full)");
}

TEST(HeadlessRunner, ShotsAreTheSceneRenderedAtTheDesignSize) {
  testsupport::TempFolder temp;
  std::ofstream(temp.path() / "not-a-folder") << "x";
  desktop::RunnerOptions options;
  options.shotFolder = temp.path() / "new";
  const auto lines = run("at 0.1 shot frame.png\nat 0.2 shot ../not-a-folder/frame.png\n", options);
  const auto written = temp.path() / "new" / "frame.png";
  // The refused one: the engine's one log line, then the runner's report.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "[   0.100] shot: " + written.string());
  EXPECT_EQ(lines[2].rfind("[   0.200] log: ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("[   0.200] shot: " + (temp.path() / "new" / "../not-a-folder/frame.png").string() +
                               " not written (",
                           0),
            0u)
      << lines[3];

  SDL_Surface* picture = IMG_Load(written.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 768);
  EXPECT_EQ(picture->h, 1024);
  SDL_FreeSurface(picture);
}

TEST(HeadlessRunner, SameScriptSameOutput) {
  const std::string script = "at 0.3 drag 5 5 100 200 0.4\nat 1.2 tap 7 7\nat 1.5 dump\n";
  EXPECT_EQ(run(script), run(script));
}

}  // namespace
