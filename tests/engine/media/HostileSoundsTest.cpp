// Sound files a modded pack or a hostile user could leave under a name the game plays: each gives
// one log line, the sound is skipped, and the next sound plays. Nothing may stall or flood the
// game, so each case runs in a fresh copy of this test program (the same test, told so by the
// environment) with an alarm and a memory limit: a reader that blocks on a FIFO or reads
// /dev/zero for ever ends that copy, and the case fails instead of the suite hanging.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Files.hpp"
#include "support/CaseNames.hpp"
#include "support/EngineTest.hpp"
#include "support/Process.hpp"
#include "support/Sounds.hpp"

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr const char* kChildVariable = "QUILLABY_HOSTILE_SOUND_CHILD";

enum class PlayedAs { Effect, Music };

struct HostileSound {
  const char* label;
  const char* name;
  PlayedAs as;
  std::function<void(const std::filesystem::path& at)> make;  // what stands under the name
  const char* logged;                                          // a piece of the one log line
};

const HostileSound kHostileSounds[] = {
    {"a FIFO as an effect", "click.mp3", PlayedAs::Effect, [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     "not a regular file"},
    {"a FIFO as the music", "prom_bg.mp3", PlayedAs::Music, [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     "not a regular file"},
    {"an effect linked to dev zero", "click.mp3", PlayedAs::Effect,
     [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }, "not a regular file"},
    {"music past 64 MiB", "prom_bg.mp3", PlayedAs::Music, [](const auto& at) {
       std::ofstream(at) << "ID3";
       std::filesystem::resize_file(at, Files::kMaxAssetBytes + 1);  // sparse: costs no disk
     }, "larger than 64 MiB"},
    {"a missing effect", "click.mp3", PlayedAs::Effect, [](const auto&) {}, "is missing"},
    {"an effect in a symlink loop", "click.mp3", PlayedAs::Effect, [](const auto& at) {
       std::filesystem::create_symlink(at.filename().string() + ".other", at);
       std::filesystem::create_symlink(at.filename(), at.string() + ".other");
     }, "Too many levels of symbolic links"},
    {"garbage bytes as an effect", "click.mp3", PlayedAs::Effect, [](const auto& at) {
       std::ofstream out(at);
       for (int i = 0; i < 200; ++i) out << "not a sound at all ";
     }, "sound not loaded: click.mp3"},
    {"garbage bytes as the music", "prom_bg.mp3", PlayedAs::Music, [](const auto& at) {
       std::ofstream out(at);
       for (int i = 0; i < 200; ++i) out << "not a sound at all ";
     }, "music not loaded: prom_bg.mp3"},
    {"an empty effect", "click.mp3", PlayedAs::Effect, [](const auto& at) { std::ofstream{at}; }, "the file is empty"},
};

class HostileSounds : public testsupport::EngineTest, public ::testing::WithParamInterface<HostileSound> {
 protected:
  AudioEngine& audio() { return director().audio(); }

  // The case itself, in the child.
  void play(const HostileSound& c) {
    ::alarm(10);
    if (!kAddressSanitizer) {  // the sanitizer's own limit is set by the parent
      const rlimit limit{std::size_t{2} << 30, std::size_t{2} << 30};
      ::setrlimit(RLIMIT_AS, &limit);
    }
    c.make(assets.path() / c.name);
    testsupport::writeToneWav(assets.path() / "tone.wav");
    if (c.as == PlayedAs::Effect) {
      EXPECT_EQ(audio().playEffect(c.name), 0u);
      EXPECT_EQ(audio().playEffect(c.name, true), 0u) << "asked again: remembered, not read again";
      EXPECT_NE(audio().playEffect("tone.wav"), 0u) << "the next sound plays";
    } else {
      audio().playBackgroundMusic(c.name, true);
      EXPECT_FALSE(audio().isBackgroundMusicPlaying());
      audio().playBackgroundMusic("tone.wav", true);
      EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "the next music plays";
    }
    const auto logs = driver.lines("log");
    ASSERT_EQ(logs.size(), 1u) << ::testing::PrintToString(logs);
    EXPECT_NE(logs[0].find(c.name), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find(c.logged), std::string::npos) << logs[0];
  }
};

TEST_P(HostileSounds, AreSkippedWithOneLogLineAndTheNextSoundPlays) {
  if (std::getenv(kChildVariable) != nullptr) {
    play(GetParam());
    return;
  }
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto output = assets.path() / "child-output.txt";
  std::vector<std::string> env = {std::string(kChildVariable) + "=1"};
  if (kAddressSanitizer) {
    const char* options = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (options != nullptr ? options : "") + ":hard_rss_limit_mb=2048");
  }
  const pid_t child = testsupport::spawn(
      {"/proc/self/exe", std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name()}, env, output);
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string printed = testsupport::readAll(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) + " (14: its alarm, stalled)"
                              : "exit " + std::to_string(WEXITSTATUS(status)))
      << "\n" << printed;
  EXPECT_NE(printed.find("[  PASSED  ] 1 test."), std::string::npos) << "the case ran in the child:\n" << printed;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSounds, ::testing::ValuesIn(kHostileSounds),
                         [](const auto& tp) { return testsupport::caseName(tp.param.label); });

}  // namespace
