// The libraries' own lines reach the engine's log, not standard error: SDL's log, and ALSA's
// error lines, made here by asking SDL's ALSA driver for a sound device no machine has.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/platform/sdl/LibraryLogs.hpp"
#include "engine/core/Log.hpp"

namespace {

class LibraryLogs : public ::testing::Test {
 protected:
  LibraryLogs() {
    engine::setLogSink([this](std::string_view l) { lines.emplace_back(l); });
    engine::sdl::routeLibraryLogs();
  }
  ~LibraryLogs() override { engine::setLogSink(nullptr); }
  std::vector<std::string> lines;
};

TEST_F(LibraryLogs, SdlsOwnLogIsALogLine) {
  SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "a \x1b[2J line");
  EXPECT_EQ(lines, std::vector<std::string>{"SDL: a \\x1b[2J line"});
}

#ifdef QUILLABY_WITH_ALSA
TEST_F(LibraryLogs, AlsasErrorLinesAreLogLines) {
  setenv("AUDIODEV", "quillaby_no_such_device", 1);
  if (SDL_AudioInit("alsa") != 0) {
    unsetenv("AUDIODEV");
    GTEST_SKIP() << "SDL's ALSA driver does not start here: " << SDL_GetError();
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device != 0) SDL_CloseAudioDevice(device);
  SDL_AudioQuit();
  unsetenv("AUDIODEV");
  EXPECT_EQ(device, 0u);
  bool named = false;
  for (const auto& line : lines) {
    EXPECT_EQ(line.rfind("ALSA lib ", 0), 0u) << line;
    named = named || line.find("Unknown PCM quillaby_no_such_device") != std::string::npos;
  }
  EXPECT_TRUE(named) << testing::PrintToString(lines);
}
#endif

}  // namespace
