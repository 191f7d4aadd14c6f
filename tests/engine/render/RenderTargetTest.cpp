// The off-screen target: what it holds after a drawing, the upside-down read-back that the photo
// sprite flips back, and the atomic save into the writable folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "engine/core/Files.hpp"
#include "engine/frame/RenderTarget.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/scene/Sprite.hpp"
#include "render/TextureSdl.hpp"
#include "support/EngineTest.hpp"
#include "support/Pixels.hpp"

using namespace engine;
using namespace testsupport;

namespace {

constexpr Color4B kClear{0, 0, 0, 0};

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> leftoversIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A 40 x 30 target holding a 20 x 15 red block in its bottom-left corner, inside a layer that is
// itself moved: the layer is drawn by its own transform.
class Capture : public EngineTest {
 protected:
  // Photos are saved into `writable`, or into the place of that relative name inside it.
  explicit Capture(const std::filesystem::path& savedIn = {}) : writable(assets.path() / "writable") {
    std::filesystem::create_directories(writable);
    EXPECT_TRUE(Files::setWritableFolder(savedIn.empty() ? writable : writable / savedIn));
    holder = layer->addChild(std::make_unique<Node>());
    holder->setPosition(500, 500);  // the target ignores where the drawn node's parent is
    content = holder->addChild(std::make_unique<Node>());
    content->addChild(Sprite::createWithTexture(solidTexture(20, 15, kRed)))->setPosition(10, 7.5f);
    target = RenderTarget::create(40, 30);
  }
  void capture() {
    target->begin();
    target->draw(*content);
    target->end();
  }
  std::size_t logLines() const { return driver.lines("log:").size(); }

  std::filesystem::path writable;  // inside the test's own temporary folder
  Node* holder = nullptr;
  Node* content = nullptr;
  std::unique_ptr<RenderTarget> target;
};

TEST_F(Capture, HoldsTheDrawnNodeUpsideDown) {
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->pixelWidth(), 40);
  EXPECT_EQ(target->pixelHeight(), 30);
  EXPECT_EQ(target->texture(), nullptr) << "nothing before the first drawing";
  capture();
  const auto& picture = target->texture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 40);
  EXPECT_EQ(picture->height(), 30);
  // The block is at the bottom of the picture, so at the top of the stored rows.
  EXPECT_TRUE(closeTo(pixelAt(*picture, 5, 2), kRed));
  EXPECT_TRUE(closeTo(pixelAt(*picture, 5, 27), kClear)) << "the rest stays transparent";
  EXPECT_TRUE(closeTo(pixelAt(*picture, 35, 2), kClear));
}

TEST_F(Capture, APhotoSpriteFlippedVerticallyShowsThePictureUpright) {
  capture();
  Scene shown;
  Sprite* photo = shown.addChild(Sprite::createWithTexture(target->texture()));
  photo->setPosition(20, 15);
  photo->setFlippedY(true);
  auto screen = Renderer::headless(40, 30);
  screen->drawNode(shown, {40, 30});
  auto frame = screen->readPixels();
  EXPECT_TRUE(closeTo(pixelAt(*frame, 5, 27), kRed)) << "block at the bottom left, as drawn";
  EXPECT_TRUE(closeTo(pixelAt(*frame, 5, 2), kBlack));
}

TEST_F(Capture, ADrawingAgainReplacesThePicture) {
  capture();
  content->setVisible(false);
  capture();
  EXPECT_TRUE(closeTo(pixelAt(*target->texture(), 5, 2), kClear)) << "hidden nodes are left out";
}

TEST_F(Capture, SavesAnUprightPngWithAlphaIntoTheWritableFolder) {
  capture();
  ASSERT_TRUE(target->saveToFile("Image_Save.png"));
  SDL_Surface* loaded = IMG_Load((writable / "Image_Save.png").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  auto decoded = Texture::Sdl::fromSurface(rgba, "decoded");
  SDL_FreeSurface(loaded);
  EXPECT_EQ(decoded->width(), 40);
  EXPECT_EQ(decoded->height(), 30);
  EXPECT_TRUE(closeTo(pixelAt(*decoded, 5, 27), kRed)) << "upright: the block at the bottom";
  EXPECT_TRUE(closeTo(pixelAt(*decoded, 35, 2), kClear)) << "transparent where nothing was drawn";
  EXPECT_EQ(leftoversIn(writable), std::vector<std::string>{"Image_Save.png"});
  EXPECT_EQ(logLines(), 0u);
}

TEST_F(Capture, ASecondSaveReplacesTheFirst) {
  capture();
  ASSERT_TRUE(target->saveToFile("Image_Save.png"));
  const std::string first = contentOf(writable / "Image_Save.png");
  content->setScale(2.0f);
  capture();
  ASSERT_TRUE(target->saveToFile("Image_Save.png"));
  EXPECT_NE(contentOf(writable / "Image_Save.png"), first);
  EXPECT_EQ(leftoversIn(writable), std::vector<std::string>{"Image_Save.png"});
}

// A folder under a regular file can never be made, whoever runs the test.
class CaptureUnderAFile : public Capture {
 protected:
  CaptureUnderAFile() : Capture("blocker/photos") { std::ofstream(writable / "blocker") << "not a folder"; }
};

TEST_F(CaptureUnderAFile, AFolderThatCannotExistGivesOneLogLineAndNoFile) {
  capture();
  EXPECT_FALSE(target->saveToFile("Image_Save.png"));
  EXPECT_EQ(logLines(), 1u);
  EXPECT_EQ(leftoversIn(writable), std::vector<std::string>{"blocker"});
}

TEST_F(Capture, AWriteCutShortKeepsTheEarlierFileWhole) {
  capture();
  ASSERT_TRUE(target->saveToFile("Image_Save.png"));
  const std::string earlier = contentOf(writable / "Image_Save.png");
  content->setScale(2.0f);
  capture();
  // A file size limit stops the write part way, as a full disk would (it binds root too).
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = 40;
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool ok = target->saveToFile("Image_Save.png");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(ok);
  EXPECT_EQ(logLines(), 1u);
  EXPECT_EQ(contentOf(writable / "Image_Save.png"), earlier);
  EXPECT_EQ(leftoversIn(writable), std::vector<std::string>{"Image_Save.png"}) << "no temporary file left";
}

TEST_F(Capture, AReadOnlyFolderKeepsTheEarlierFile) {
  capture();
  ASSERT_TRUE(target->saveToFile("Image_Save.png"));
  const std::string earlier = contentOf(writable / "Image_Save.png");
  std::filesystem::permissions(writable, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (std::ofstream(writable / "probe")) {
    std::filesystem::permissions(writable, std::filesystem::perms::owner_all);
    std::filesystem::remove(writable / "probe");
    GTEST_SKIP() << "permission bits do not stop this user's writes (root); the cut-short write covers it";
  }
  EXPECT_FALSE(target->saveToFile("Image_Save.png"));
  std::filesystem::permissions(writable, std::filesystem::perms::owner_all);
  EXPECT_EQ(logLines(), 1u);
  EXPECT_EQ(contentOf(writable / "Image_Save.png"), earlier);
}

TEST_F(Capture, BadSizesAndNamesAreRefusedWithALogLine) {
  for (auto [w, h] : {std::pair{0.0f, 10.0f}, {10.0f, -1.0f}, {1e9f, 10.0f}, {NAN, 10.0f}}) {
    EXPECT_EQ(RenderTarget::create(w, h), nullptr) << w << " x " << h;
  }
  EXPECT_EQ(logLines(), 4u);
  EXPECT_FALSE(target->saveToFile("Image_Save.png")) << "nothing drawn yet";
  capture();
  EXPECT_FALSE(target->saveToFile("../Image_Save.png"));
  EXPECT_EQ(logLines(), 6u);
}

}  // namespace
