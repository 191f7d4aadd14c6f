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
#include "support/TestFolders.hpp"

using namespace engine;

namespace {

// The address and thread sanitizers reserve far more address space than any cap on it would
// leave, so under them the memory cap is the sanitizer's own, set through its options variable
// (empty: no sanitizer).
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kSanitizerOptions = "ASAN_OPTIONS";
#elif defined(__SANITIZE_THREAD__)
constexpr const char* kSanitizerOptions = "TSAN_OPTIONS";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr const char* kSanitizerOptions = "ASAN_OPTIONS";
#elif __has_feature(thread_sanitizer)
constexpr const char* kSanitizerOptions = "TSAN_OPTIONS";
#else
constexpr const char* kSanitizerOptions = "";
#endif
#else
constexpr const char* kSanitizerOptions = "";
#endif

constexpr const char* kChildVariable = "QUILLABY_HOSTILE_SOUND_CHILD";

// A 16-bit PCM WAV of the given rate and channels with `bytes` of data.
void writeWav(const std::filesystem::path& file, std::uint32_t rate, std::uint16_t channels, std::uint32_t bytes) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(channels), u32(rate), u32(rate * channels * 2), u16(static_cast<std::uint16_t>(channels * 2)), u16(16);
  out << "data";
  u32(bytes);
  for (std::uint32_t i = 0; i < bytes; ++i) out.put(static_cast<char>(i * 37));
}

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
     }, "symbolic link that loops"},
    {"garbage bytes as an effect", "click.mp3", PlayedAs::Effect, [](const auto& at) {
       std::ofstream out(at);
       for (int i = 0; i < 200; ++i) out << "not a sound at all ";
     }, "sound refused: click.mp3 (it is neither a WAV nor an MP3 file)"},
    {"garbage after an MP3 tag as the music", "prom_bg.mp3", PlayedAs::Music, [](const auto& at) {
       std::ofstream out(at);
       out << "ID3";
       for (int i = 0; i < 200; ++i) out << "not a sound at all ";
     }, "music not loaded: prom_bg.mp3"},
    // SDL's conversion to the device's rate computes its sizes in int: this one overflowed them.
    {"a WAV of 1 Hz", "click.wav", PlayedAs::Effect, [](const auto& at) { writeWav(at, 1, 2, 1 << 20); },
     "sound refused: click.wav (it is a WAV of 1 Hz whose conversion for playing would take more than 512 MiB)"},
    {"a WAV of 1.2 GHz", "click.wav", PlayedAs::Effect, [](const auto& at) { writeWav(at, 1'200'000'000, 2, 64); },
     "it is a WAV of 1200000000 Hz (1 to 384000 play)"},
    // The mixer allocates what a chunk declares, and reads the loops a sampler chunk counts.
    {"a WAV declaring more data than it holds", "click.wav", PlayedAs::Effect, [](const auto& at) {
       writeWav(at, 22050, 1, 64);
       std::fstream f(at, std::ios::in | std::ios::out | std::ios::binary);
       f.seekp(40);
       f.write("\xff\xff\xff\xf0", 4);
     }, "it is a WAV cut short: a chunk runs past the end of the file"},
    {"a WAV counting loops it does not hold", "prom_bg.wav", PlayedAs::Music, [](const auto& at) {
       writeWav(at, 22050, 1, 64);
       std::ofstream f(at, std::ios::app | std::ios::binary);
       const char smpl[44] = {'s', 'm', 'p', 'l', 36, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '\xff', '\xff', '\xff', '\x7f', 0, 0, 0, 0};
       f.write(smpl, sizeof smpl);
     }, "loop chunk (\"smpl\") counts more loops than it holds"},
    {"an empty effect", "click.mp3", PlayedAs::Effect, [](const auto& at) { std::ofstream{at}; }, "the file is empty"},
};

class HostileSounds : public testsupport::EngineTest, public ::testing::WithParamInterface<HostileSound> {
 protected:
  AudioEngine& audio() { return director().audio(); }

  // The case itself, in the child.
  void play(const HostileSound& c) {
    ::alarm(10);
    if (*kSanitizerOptions == '\0') {  // a sanitizer's own limit is set by the parent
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
  if (*kSanitizerOptions != '\0') {
    const char* options = std::getenv(kSanitizerOptions);
    env.push_back(std::string(kSanitizerOptions) + "=" + (options != nullptr ? options : "") + ":hard_rss_limit_mb=2048");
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

// The sound fuzzer's seeds and every input it found troublesome, as effects and as music: each
// plays or is skipped with at most one log line.
TEST_F(HostileSounds, SoundFuzzerSeedsAndFindingsPlayOrAreSkipped) {
  std::size_t inputs = 0;
  for (const auto& folder : testsupport::fuzzInputFolders("fuzz_sound_loader")) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = std::to_string(++inputs) + "-" + entry.path().filename().string();
      std::filesystem::copy_file(entry.path(), assets.path() / name);
      driver.clearEvents();
      audio().playEffect(name);
      audio().playBackgroundMusic(name, false);
      EXPECT_LE(driver.lines("log").size(), 2u) << entry.path();
    }
  }
  EXPECT_GE(inputs, 4u);
}

}  // namespace
