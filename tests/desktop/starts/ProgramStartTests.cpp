// Starts of the real `quillaby` binary that cannot go as asked: a wrong asset folder stops with
// exit code 1, a script that cannot be read with 2; a display that cannot be opened, a data
// folder that takes no files and an SDL_mixer that cannot be loaded are named and the game plays
// on; output that cannot be written is exit code 1; the unfinished saves of ended programs go at
// the start; a monkey stopped by a signal still prints its summary. Whatever it says on standard error is one line per message,
// each beginning with "quillaby: ".
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.hpp"
#include "support/TempFolder.hpp"
#include "support/TestFolders.hpp"

namespace {

namespace fs = std::filesystem;

struct Start {
  int code = -1;
  std::vector<std::string> errors;  // the lines on standard error
  std::string printed;              // standard output
};

class ProgramStart : public ::testing::Test {
 protected:
  ProgramStart() { std::ofstream(quit) << "at 0.1 quit\n"; }

  // Runs the program with the arguments; `env` as for testsupport::spawn. Every line it writes on
  // standard error must be one of its own.
  Start start(std::vector<std::string> args, std::vector<std::string> env = {}) {
    args.insert(args.begin(), QUILLABY_BINARY);
    // A start without --data writes into a home of the test's own, not the player's.
    env.insert(env.begin(), {"HOME=" + (temp.path() / "home").string(), "XDG_DATA_HOME"});
    env.push_back("SDL_AUDIODRIVER=dummy");
    const fs::path out = temp.path() / "out.txt";
    const fs::path err = temp.path() / "err.txt";
    Start result;
    result.code = testsupport::waitFor(testsupport::spawn(args, env, out, err), std::chrono::seconds(60));
    result.printed = testsupport::readAll(out);
    std::istringstream lines(testsupport::readAll(err));
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(line.rfind("quillaby: ", 0), 0u) << line;
      result.errors.push_back(line);
    }
    return result;
  }

  // A headless start on the real assets with a script that quits at once, plus `more`.
  Start headless(std::vector<std::string> more, std::vector<std::string> env = {}) {
    std::vector<std::string> args = {"--headless", "--script", quit.string(), "--assets", testsupport::assetFolder(),
                                     "--data", (temp.path() / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    return start(args, std::move(env));
  }

  testsupport::TempFolder temp;
  const fs::path quit = temp.path() / "quit.txt";
};

using Lines = std::vector<std::string>;

TEST_F(ProgramStart, StopsWithCodeOneOnAnAssetFolderWithoutTheGamesFiles) {
  const fs::path empty = temp.path() / "empty";
  fs::create_directory(empty);
  std::ofstream(empty / "notes.txt") << "not an asset";
  const fs::path missing = temp.path() / "missing";
  const fs::path file = temp.path() / "assets.zip";
  std::ofstream(file) << "x";
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {empty, "quillaby: the asset folder " + empty.string() + " holds no game assets"},
      {missing, "quillaby: the asset folder " + missing.string() + " does not exist"},
      {file, "quillaby: the asset folder " + file.string() + " is not a folder"},
  };
  for (const auto& [folder, message] : cases) {
    // Not headless: the start stops before any window is tried.
    const Start s = start({"--script", quit.string(), "--assets", folder.string()});
    EXPECT_EQ(s.code, 1) << folder;
    EXPECT_EQ(s.errors, Lines{message});
    EXPECT_EQ(s.printed, "") << "the game did not start";
  }
}

TEST_F(ProgramStart, StopsWithCodeTwoOnAScriptItCannotReadAndSaysWhy) {
  const fs::path missing = temp.path() / "missing.txt";
  std::vector<std::pair<fs::path, std::string>> cases = {
      {temp.path(), "it is a folder, not a file"},
      {missing, "it is missing"},
      {"/dev/zero", "it is not a regular file (a FIFO, a device or a socket)"},  // read for ever before
  };
  const fs::path locked = temp.path() / "locked.txt";
  std::ofstream(locked) << "at 1 quit\n";
  fs::permissions(locked, fs::perms::none);
  if (::access(locked.c_str(), R_OK) != 0) cases.push_back({locked, "it cannot be opened (Permission denied)"});  // not as root
  for (const auto& [script, reason] : cases) {
    const Start s = start({"--headless", "--script", script.string(), "--assets", testsupport::assetFolder()});
    EXPECT_EQ(s.code, 2) << script;
    EXPECT_EQ(s.errors, Lines{"quillaby: cannot read the script " + script.string() + " (" + reason + ")"});
    EXPECT_EQ(s.printed, "");
  }
}

// A display number no X server here answers on.
std::string deadDisplay() {
  for (int n = 1999;; ++n) {
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
      return ":" + std::to_string(n);
    }
  }
}

TEST_F(ProgramStart, NamesTheDisplayItCannotOpenAndPlaysTheScriptHeadless) {
  const std::string display = deadDisplay();
  // Under the sanitizers: trying the display leaves libdbus's connection buffer behind.
  const fs::path suppressions = temp.path() / "lsan.supp";
  std::ofstream(suppressions) << "leak:libdbus-1.so\n";
  const std::string lsan = "LSAN_OPTIONS=print_suppressions=0:suppressions=" + suppressions.string();
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"DISPLAY=" + display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, "quillaby: cannot open the display \"" + display + "\" ("},
      {{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, "quillaby: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {{"DISPLAY=" + display, "SDL_VIDEODRIVER=dummy"}, "quillaby: no display: SDL_VIDEODRIVER is \"dummy\""},
  };
  for (auto [env, message] : cases) {
    env.push_back(lsan);
    const Start s = start({"--script", quit.string(), "--assets", testsupport::assetFolder(), "--data",
                           (temp.path() / "data").string()},
                          env);
    EXPECT_EQ(s.code, 0) << message;
    ASSERT_EQ(s.errors.size(), 1u) << message << "\n" << testing::PrintToString(s.errors);
    EXPECT_EQ(s.errors[0].rfind(message, 0), 0u) << s.errors[0];
    EXPECT_NE(s.errors[0].find("; running the script headless"), std::string::npos) << s.errors[0];
    EXPECT_NE(s.printed.find("] scene: Loading_Screen immediate\n"), std::string::npos) << s.printed;
  }
}

// The game started where there is no display: one line says what it does instead and where the
// pictures go, and the demo's trace (a line per event) is not poured onto the terminal.
TEST_F(ProgramStart, WithoutADisplayTheGamePlaysTheDemoQuietlyAndNamesItsShotFolder) {
  const fs::path data = temp.path() / "data";
  const Start s = start({"--assets", testsupport::assetFolder(), "--data", data.string()},
                        {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(s.code, 0);
  ASSERT_EQ(s.errors.size(), 1u) << testing::PrintToString(s.errors);
  const std::string said = "quillaby: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; playing the demo tour "
                           "headless, screenshots in ";
  ASSERT_EQ(s.errors[0].rfind(said, 0), 0u) << s.errors[0];
  const fs::path shots = s.errors[0].substr(said.size());
  EXPECT_EQ(shots.parent_path(), data);
  EXPECT_TRUE(fs::exists(shots / "01-loading.png"));
  EXPECT_TRUE(fs::exists(shots / "20-dressup-photo.png"));
  EXPECT_EQ(s.printed, "");
}

// A script's refusal names the file and the line and shows the offending words escaped and cut:
// the one line on standard error stays short and carries no escape sequence.
TEST_F(ProgramStart, ARefusedScriptIsReportedOnOneShortPrintableLine) {
  const fs::path script = temp.path() / "hostile\x1b.txt";
  std::ofstream(script) << "at 1 tap 1 2\nat 2 \x1b]0;owned\x07\x1b[2J 1 2\n";
  const Start s = start({"--headless", "--script", script.string(), "--assets", testsupport::assetFolder()});
  EXPECT_EQ(s.code, 2);
  ASSERT_EQ(s.errors.size(), 1u);
  const std::string shownFile = (temp.path() / "hostile\\x1b.txt").string();
  EXPECT_EQ(s.errors[0], "quillaby: " + shownFile + ": line 2: unknown command \"\\x1b]0;owned\\x07\\x1b[2J\"");
  EXPECT_EQ(s.printed, "");
}

TEST_F(ProgramStart, SaysWhatIsWrongWithTheDataFolderAndPlaysOn) {
  const fs::path file = temp.path() / "data.txt";
  std::ofstream(file) << "x";
  const fs::path below = file / "quillaby";
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {file, "quillaby: the data folder " + file.string() + " is not a folder; nothing will be saved"},
      {below, "quillaby: the data folder " + below.string() + " could not be created (Not a directory); nothing will be saved"},
  };
  for (const auto& [data, message] : cases) {
    const Start s = headless({"--data", data.string()});
    EXPECT_EQ(s.code, 0) << data;
    EXPECT_EQ(s.errors, Lines{message});
    EXPECT_NE(s.printed.find("] scene: Loading_Screen immediate\n"), std::string::npos) << s.printed;
  }
}

// SDL_mixer is opened when the sound first plays, not linked: where it cannot be (a broken file in
// its place, a library without its functions) the game says so in its log once and plays on silent.
TEST_F(ProgramStart, WithoutAUsableSdlMixerTheGameSaysWhyAndPlaysOnSilent) {
  const fs::path broken = temp.path() / "broken";
  const fs::path unrelated = temp.path() / "unrelated";
  fs::create_directories(broken);
  fs::create_directories(unrelated);
  std::ofstream(broken / "libSDL2_mixer-2.0.so.0") << "not a library";
  // A real shared library, but not SDL_mixer: the maths library this test links.
  Dl_info maths{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(static_cast<float (*)(float)>(&::cosf)), &maths), 0);
  fs::copy_file(maths.dli_fname, unrelated / "libSDL2_mixer-2.0.so.0");
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {broken, "file too short"},
      {unrelated, "undefined symbol: Mix_"},
  };
  for (const auto& [folder, why] : cases) {
    const Start s = headless({}, {"LD_LIBRARY_PATH=" + folder.string()});
    EXPECT_EQ(s.code, 0) << folder;
    EXPECT_EQ(s.errors, Lines{}) << folder;
    const std::string said = "] log: audio device unavailable, playing without sound: SDL_mixer could not be loaded: ";
    const size_t at = s.printed.find(said);
    ASSERT_NE(at, std::string::npos) << s.printed;
    EXPECT_NE(s.printed.substr(at, s.printed.find('\n', at) - at).find(why), std::string::npos) << s.printed;
    EXPECT_EQ(s.printed.find(said, at + 1), std::string::npos) << "said once";
    EXPECT_NE(s.printed.find("] audio: music prom_bg.mp3 loop=1\n"), std::string::npos) << s.printed;
    EXPECT_NE(s.printed.find("] scene: Loading_Screen immediate\n"), std::string::npos) << s.printed;
  }
}

TEST_F(ProgramStart, ReportsAnExistingReadOnlyDataFolderAsRefusingFiles) {
  const fs::path data = temp.path() / "read-only";
  fs::create_directory(data);
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(data.c_str(), W_OK) == 0) GTEST_SKIP() << "permission bits do not stop this user's writes (root)";
  const Start s = headless({"--data", data.string()});
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.errors, Lines{"quillaby: the data folder " + data.string() +
                            " does not accept files (Permission denied); nothing will be saved"});
}

// ---- Output that cannot be written --------------------------------------------------------------

TEST_F(ProgramStart, OutputThatCannotBeWrittenIsExitOneWithOneLine) {
  const std::vector<std::string> runs[] = {
      {"--headless", "--script", quit.string()},
      {"--monkey", "20"},
  };
  for (const auto& run : runs) {
    for (const fs::path& output : {fs::path("/dev/full"), fs::path()}) {  // empty: standard output closed
      std::vector<std::string> args = {QUILLABY_BINARY, "--assets", testsupport::assetFolder(), "--data",
                                       (temp.path() / "data").string()};
      args.insert(args.end(), run.begin(), run.end());
      const fs::path err = temp.path() / "err.txt";
      const int code = testsupport::waitFor(testsupport::spawn(args, {"SDL_AUDIODRIVER=dummy"}, output, err),
                                            std::chrono::seconds(60));
      const std::string why = run[0] + (output.empty() ? " with standard output closed" : " into /dev/full");
      EXPECT_EQ(code, 1) << why;
      EXPECT_EQ(testsupport::readAll(err),
                "quillaby: the output could not be written (standard output refused it); it is lost\n")
          << why;
    }
  }
}

// ---- Unfinished saves ------------------------------------------------------------------------

// A pid that no process has: a child that has ended and been waited for.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(ProgramStart, RemovesTheUnfinishedSavesOfEndedProgramsOnly) {
  const fs::path data = temp.path() / "data";
  fs::create_directory(data);
  const std::string ended = ".Image_Save.png.writing-" + std::to_string(endedProcess()) + "-0";
  const std::string running = ".Image_Save.png.writing-" + std::to_string(::getpid()) + "-3";  // this test's
  const std::vector<std::string> kept = {"Image_Save.png", running, ".Image_Save.png.writing-x-1",
                                         "Image_Save.png.writing-1-1"};
  for (const auto& name : kept) std::ofstream(data / name) << "x";
  std::ofstream(data / ended) << "half a photo";
  const Start s = headless({});
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.errors, Lines{"quillaby: removed the unfinished save " + (data / ended).string() +
                            ": its program was stopped while writing it"});
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(data)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

// ---- A monkey stopped by a signal --------------------------------------------------------------

// The lines a child writes into the pipe, up to and including the first that begins with
// `until` (empty: up to the end); empty when nothing comes within the time.
std::string readLines(int fd, const std::string& until) {
  std::string text;
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 60000) > 0 && ::read(fd, &c, 1) == 1) {
    text += c;
    if (c != '\n' || until.empty()) continue;
    const std::size_t start = text.rfind('\n', text.size() - 2);
    if (text.compare(start == std::string::npos ? 0 : start + 1, until.size(), until) == 0) break;
  }
  return text;
}

TEST_F(ProgramStart, AMonkeyStoppedBySigintOrSigtermPrintsItsSummary) {
  for (const int signal : {SIGINT, SIGTERM}) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = testsupport::spawn(
        {QUILLABY_BINARY, "--assets", testsupport::assetFolder(), "--data", (temp.path() / "data").string(), "--monkey",
         "100000000"},
        {"SDL_AUDIODRIVER=dummy"}, "/dev/fd/" + std::to_string(fds[1]), temp.path() / "err.txt", fds[1]);
    ::close(fds[1]);
    const std::string start = readLines(fds[0], "monkey: playing");
    const bool ready = start.find("monkey: playing 100000000 events (seed 1)\n") != std::string::npos;
    EXPECT_TRUE(ready) << start;
    ::kill(pid, ready ? signal : SIGKILL);  // a monkey that never said it was ready is not left playing
    const std::string rest = readLines(fds[0], "");
    ::close(fds[0]);
    const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    EXPECT_EQ(testsupport::waitFor(pid, std::chrono::seconds(60)), 128 + signal) << name;
    EXPECT_EQ(rest.rfind("monkey: stopped by " + name + " after ", 0), 0u) << rest;
    EXPECT_NE(rest.find("\nmonkey: "), std::string::npos) << rest;
    EXPECT_NE(rest.find(" runs, "), std::string::npos) << rest;
    EXPECT_NE(rest.find("; no violation\n"), std::string::npos) << rest;
  }
}

}  // namespace
