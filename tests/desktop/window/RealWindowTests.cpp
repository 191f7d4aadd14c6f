// The desktop game in a real window: an Xvfb server of our own, the real `quillaby` binary run on
// it with a short script, and the window's own pixels read back by a `shot`. The picture must be
// the size the window was fitted to and show a drawn scene, not one flat colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/frame/RenderTarget.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/platform/desktop/DesktopWindow.hpp"
#include "engine/platform/sdl/TouchTracker.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "support/Pixels.hpp"
#include "support/Process.hpp"
#include "support/TempFolder.hpp"
#include "support/TestFolders.hpp"

namespace {

using testsupport::findOnPath;
using testsupport::readAll;
using testsupport::spawn;
using testsupport::waitFor;

// An X server of its own on a free display, which it picks and reports through -displayfd.
class XvfbServer {
 public:
  explicit XvfbServer(const std::filesystem::path& log) {
    const std::string xvfb = findOnPath("Xvfb");
    if (xvfb.empty()) return;
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {},
                 log, {}, fds[1]);
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    while (::poll(&p, 1, 10000) > 0) {
      char c = 0;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XvfbServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      waitFor(pid_, std::chrono::seconds(10));
    }
  }
  const std::string& display() const { return display_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// Each test on an X server of its own, in a temporary folder of its own.
class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (findOnPath("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    server.emplace(temp.path() / "xvfb.log");
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start: " << readAll(temp.path() / "xvfb.log");
  }
  // The game's environment on that server. Under the sanitizers every other error still fails
  // the run; leaks are not checked in the child, as the display libraries (dbus, a GL driver
  // unloaded before the report) leave some that cannot be told apart by name.
  std::vector<std::string> gameEnvironment() const {
    return {"DISPLAY=" + server->display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "WAYLAND_DISPLAY",
            "ASAN_OPTIONS=detect_leaks=0"};
  }
  // Runs `drawing` in a child on this server, one that leaves with _exit (the display libraries'
  // leaks are not these tests' concern), and expects the line it returns.
  void expectFromChild(std::string (*drawing)(), const std::string& line) {
    ::setenv("DISPLAY", server->display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
          std::fprintf(stderr, "%s\n", drawing().c_str());
          _exit(0);
        },
        ::testing::ExitedWithCode(0), line + "\n");
  }
  testsupport::TempFolder temp;
  std::optional<XvfbServer> server;
};

// Whether the process has ended (gone, or a zombie its new parent has not reaped) within the time.
bool endsWithin(pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    if (!(stat >> number >> name >> state) || state == "Z") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// A test process that leaves without ending its server (as a death test's child leaves, with
// _exit) takes the server with it: a run of the suite leaves no X server behind.
TEST_F(RealWindow, AServerEndsWithTheProcessThatStartedIt) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    const auto* left = new XvfbServer(temp.path() / "left.log");  // never ended: _exit below
    const pid_t started = left->display().empty() ? 0 : left->pid();
    ::_exit(::write(fds[1], &started, sizeof started) == sizeof started ? 0 : 1);
  }
  ::close(fds[1]);
  pid_t started = 0;
  const bool read = ::read(fds[0], &started, sizeof started) == sizeof started;
  ::close(fds[0]);
  EXPECT_EQ(waitFor(child, std::chrono::seconds(30)), 0);
  ASSERT_TRUE(read && started > 0) << "the child's server did not start: " << readAll(temp.path() / "left.log");
  EXPECT_TRUE(endsWithin(started, std::chrono::seconds(10))) << "Xvfb " << started << " outlived its test";
  if (HasFailure()) ::kill(started, SIGTERM);
}

TEST_F(RealWindow, DrawsTheGameIntoAWindowFittedToTheScreen) {

  const auto script = temp.path() / "window.txt";
  std::ofstream(script) << "at 1.5 shot loading.png\nat 1.6 dump\nat 1.7 quit\n";
  const auto output = temp.path() / "quillaby.out";
  const pid_t game = spawn({QUILLABY_BINARY, "--script", script.string(), "--shots", (temp.path() / "shots").string(),
                            "--data", (temp.path() / "data").string(), "--assets", testsupport::assetFolder(), "--seed", "3"},
                           gameEnvironment(), output);
  ASSERT_GT(game, 0);
  const int code = waitFor(game, std::chrono::seconds(60));
  const std::string printed = readAll(output);
  ASSERT_EQ(code, 0) << printed;
  EXPECT_EQ(printed.find("no display"), std::string::npos) << printed;
  EXPECT_NE(printed.find("] dump:   Loading_Screen"), std::string::npos) << printed;
  const auto shot = temp.path() / "shots" / "loading.png";
  ASSERT_NE(printed.find("] shot: " + shot.string() + "\n"), std::string::npos) << printed;

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  // A 1024 x 768 screen: the 768 x 1024 canvas shrinks to fit its height (less the title bar).
  const engine::Size fitted = engine::desktop::fittedWindowSize({1024, 768 - 64});
  EXPECT_EQ(picture->w, static_cast<int>(fitted.width));
  EXPECT_EQ(picture->h, static_cast<int>(fitted.height));
  EXPECT_LT(picture->h, 1024);

  std::set<Uint32> colours;
  for (int y = 0; y < picture->h; y += 4) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; x += 4) colours.insert(row[x]);
  }
  SDL_FreeSurface(picture);
  EXPECT_GT(colours.size(), 64u) << "the window shows a flat picture, not the loading screen";
}

// The pixel at (x, y) of a PNG file, RGBA; all zero when it cannot be read.
SDL_Color pixelOf(const std::filesystem::path& file, int x, int y) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* picture = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  SDL_Color c{0, 0, 0, 0};
  if (picture != nullptr && x < picture->w && y < picture->h) {
    const Uint8* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + 4 * x;
    c = {p[0], p[1], p[2], p[3]};
  }
  SDL_FreeSurface(picture);
  return c;
}

bool near(SDL_Color a, SDL_Color b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 12; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// The photo drawn by the window's GPU and read back a frame after the tap: the same picture the
// headless run draws in software, upright, at the corners no cheer's confetti reaches.
TEST_F(RealWindow, ThePhotoTakenOnTheGpuIsThePictureTheSoftwareRunTakes) {
  // Play, the dress-up, a dress, the camera.
  const auto script = temp.path() / "photo.txt";
  std::ofstream(script) << "at 11 tap 448 587\nat 14 tap 367 301\nat 18 tap 70 820\nat 19.5 tap 715 730\n"
                           "at 21 tap 710 960\nat 22.5 quit\n";
  const auto run = [&](const std::string& name, std::vector<std::string> extra) {
    std::vector<std::string> args = {QUILLABY_BINARY, "--script", script.string(), "--data",
                                     (temp.path() / name).string(), "--assets", testsupport::assetFolder(), "--seed", "3"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto output = temp.path() / (name + ".out");
    const pid_t game = spawn(args, gameEnvironment(), output);
    EXPECT_EQ(waitFor(game, std::chrono::seconds(90)), 0) << readAll(output);
    return temp.path() / name / "Image_Save.png";
  };
  const auto drawn = run("window", {});
  const auto reference = run("headless", {"--headless"});
  for (const auto& [x, y] : {std::pair{4, 4}, std::pair{763, 4}, std::pair{4, 1019}, std::pair{763, 1019}}) {
    const SDL_Color got = pixelOf(drawn, x, y), want = pixelOf(reference, x, y);
    EXPECT_EQ(got.a, 255) << x << "," << y;
    EXPECT_TRUE(near(got, want)) << x << "," << y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b)
                                 << " against " << int(want.r) << " " << int(want.g) << " " << int(want.b);
  }
}

// What the touch tracker gives the screen, written down.
class TouchLog final : public engine::sdl::TouchSink {
 public:
  void touchBegan(engine::Vec2 p) override { add("began", p); }
  void touchMoved(engine::Vec2 p) override { add("moved", p); }
  void touchEnded(engine::Vec2 p) override { add("ended", p); }
  std::string text;

 private:
  void add(const char* what, engine::Vec2 p) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %d,%d; ", what, static_cast<int>(p.x), static_cast<int>(p.y));
    text += line;
  }
};

// Feeds the tracker every event until one of the kind arrives (false if none does in 10 s).
bool feedUntil(engine::sdl::TouchTracker& tracker, Uint32 type, Uint8 windowEvent = 0) {
  const Uint64 deadline = SDL_GetTicks64() + 10000;
  SDL_Event e;
  while (SDL_GetTicks64() < deadline) {
    if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
    tracker.handle(e);
    if (e.type == type && (type != SDL_WINDOWEVENT || e.window.event == windowEvent)) return true;
  }
  return false;
}

// The ghost drag in a real X window: pressed, hidden (the release goes nowhere), shown again and
// the bare pointer moved over it. The window's own events must end the touch where it was and
// pass no move on. Run in a child that leaves with _exit: the display libraries' leaks are not
// this test's concern.
TEST_F(RealWindow, AWindowHiddenUnderAPressEndsTheTouchAndTheBarePointerMovesNothing) {
  ::setenv("DISPLAY", server->display().c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) _exit(2);
        SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 384, 512, SDL_WINDOW_SHOWN);
        if (window == nullptr) _exit(3);
        auto view = engine::GLView::create("touch");
        view->setFrameSize({384, 512});
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
        TouchLog screen;
        engine::sdl::TouchTracker tracker(*view, screen);
        bool ok = feedUntil(tracker, SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
        // The press as the pump would see it; the server knows the button is up.
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = 50;
        press.button.y = 12;
        tracker.handle(press);
        SDL_HideWindow(window);
        ok = ok && feedUntil(tracker, SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN);
        SDL_ShowWindow(window);
        ok = ok && feedUntil(tracker, SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
        SDL_WarpMouseInWindow(window, 200, 300);
        ok = ok && feedUntil(tracker, SDL_MOUSEMOTION);
        std::fprintf(stderr, "screen: %s\n", screen.text.c_str());
        _exit(ok ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "screen: began 100,1000; ended 100,1000; \n");
}

// What the window's GPU renderer draws in one frame of two images of coloured noise: one
// stretched and then one to one (another image between them, so that each is a draw of its own),
// the other one to one only. For each: how many pixels of a one to one copy show their texel
// exactly, and the sampling its copy was left with; and whether the stretched copy is smoothed
// between its two halves. Run in a child, as the test above.
std::string drawnStretchedAndOneToOne() {
  using namespace engine;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "no video";
  SDL_Window* window = SDL_CreateWindow("sampling", 0, 0, 40, 40, SDL_WINDOW_SHOWN);
  auto renderer = window != nullptr ? Renderer::Sdl::forWindow(window) : nullptr;
  if (renderer == nullptr || renderer->width() != 40 || renderer->height() != 40) return "no 40 x 40 renderer";
  auto noise = [](int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) {
        testsupport::putPixel(s, x, y, {Uint8(x < 4 ? 250 : 5), Uint8(37 * (x + 8 * y) + seed), Uint8(91 * y), 255});
      }
    }
    return Texture::Sdl::fromSurface(s, "noise");
  };
  const auto both = noise(0), alone = noise(101);
  Scene root;
  Sprite* stretched = root.addChild(Sprite::createWithTexture(both), 0);
  stretched->setPosition(12, 30);  // 32 x 16 pixels: columns -4 to 27, rows 2 to 17
  stretched->setScale(4.0f);
  root.addChild(Sprite::createWithTexture(testsupport::solidTexture(2, 2, testsupport::kBlue)), 1)->setPosition(36, 36);
  root.addChild(Sprite::createWithTexture(both), 2)->setPosition(30, 10);   // columns 26 to 33, rows 28 to 31
  root.addChild(Sprite::createWithTexture(alone), 3)->setPosition(10, 6);   // columns 6 to 13, rows 32 to 35
  renderer->drawNode(root, {40, 40});
  const auto frame = renderer->readPixels();
  if (frame == nullptr) return "no pixels";
  auto exactAt = [&](const Texture& image, int left, int top) {
    const SDL_Surface* texels = Texture::Sdl::surfaceOf(image);
    int exact = 0;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) {
        const auto* t = static_cast<const Uint8*>(texels->pixels) + y * texels->pitch + 4 * x;
        exact += testsupport::pixelAt(*frame, left + x, top + y) == Color4B{t[0], t[1], t[2], t[3]};
      }
    }
    SDL_ScaleMode mode = SDL_ScaleModeBest;
    SDL_GetTextureScaleMode(Texture::Sdl::copyFor(image, renderer->sdl().renderer), &mode);
    return "exact " + std::to_string(exact) + (mode == SDL_ScaleModeNearest ? " nearest" : " linear");
  };
  int smoothed = 0;
  for (int x = 0; x < 28; ++x) {
    const Color4B seen = testsupport::pixelAt(*frame, x, 10);
    smoothed += seen.r > 5 && seen.r < 250;
  }
  return "both ways " + exactAt(*both, 26, 28) + (smoothed > 0 ? " smoothed" : " not smoothed") + "; one to one " +
         exactAt(*alone, 6, 32);
}

// An image that lies one to one is sampled nearest and shows the texels themselves; one also
// drawn stretched in the frame stays smooth for both draws (smoothing at one to one shows the
// same texels), as SDL sets sampling at once rather than in draw order.
TEST_F(RealWindow, AnImageDrawnOnlyOneToOneIsSampledNearestAndOneAlsoStretchedStaysSmooth) {
  expectFromChild(drawnStretchedAndOneToOne, "both ways exact 32 linear smoothed; one to one exact 32 nearest");
}

// A picture drawn on the window's GPU and read back a band of rows at a time: what each call
// reports and whether the picture is taken before its last band, then how many of its pixels
// show the stripe drawn there, and of the same drawing read back whole. Run in a child, as the
// tests above.
std::string readBackInBands() {
  using namespace engine;
  using testsupport::kBlack;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "no video";
  SDL_Window* window = SDL_CreateWindow("bands", 0, 0, 40, 40, SDL_WINDOW_SHOWN);
  auto renderer = window != nullptr ? Renderer::Sdl::forWindow(window) : nullptr;
  if (renderer == nullptr) return "no renderer";
  // Four stripes of 8 x 16, one colour each, so that a band read into the wrong rows shows.
  Scene stripes;
  const Color4B colours[4] = {testsupport::kRed, testsupport::kGreen, testsupport::kBlue, kBlack};
  for (int i = 0; i < 4; ++i) {
    stripes.addChild(Sprite::createWithTexture(testsupport::solidTexture(8, 16, colours[i])))->setPosition(4, 8 + 16 * i);
  }
  auto drawn = [&] {
    auto target = RenderTarget::create(8, 64);
    if (target == nullptr) return target;
    target->begin();
    target->draw(stripes);
    target->endWithoutReadBack();
    return target;
  };
  const auto banded = drawn(), whole = drawn();
  if (banded == nullptr || whole == nullptr) return "no target";
  std::string calls;
  for (int band = 0; band < 4; ++band) {
    const bool left = banded->readBackRows(24);
    calls += std::string(left ? "left" : "done") + (banded->texture() != nullptr ? " taken; " : " waiting; ");
  }
  whole->readBack();
  if (banded->texture() == nullptr || whole->texture() == nullptr) return calls + "no picture";
  // Stored upside down: the bottom stripe (the first drawn) in the top rows.
  const auto inStripes = [&](const Texture& picture) {
    int right = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 8; ++x) right += testsupport::pixelAt(picture, x, y) == colours[y / 16];
    }
    return std::to_string(right);
  };
  return calls + "in their stripes: " + inStripes(*banded->texture()) + " of 512 read in bands, " +
         inStripes(*whole->texture()) + " read whole";
}

// The photo's read-back spread over frames: 24 rows a call take three calls for 64 rows, and the
// picture is there whole only after the last, the same as one read of it all.
TEST_F(RealWindow, APictureOnTheGpuReadBackInBandsIsTakenWholeAfterItsLastBand) {
  expectFromChild(readBackInBands,
                  "left waiting; left waiting; done taken; done taken; in their stripes: 512 of 512 read in bands, 512 "
                  "read whole");
}

}  // namespace
