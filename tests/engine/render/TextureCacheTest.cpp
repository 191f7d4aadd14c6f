// The texture cache with images asked for ahead: what comes back is what a plain load gives,
// through the same checks, with the same single log line in the same place; and a change of
// screen lets go of the images nobody holds or asked for.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "engine/app/ProcessState.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "render/TextureSdl.hpp"
#include "support/EngineTest.hpp"
#include "support/Pixels.hpp"

using namespace engine;
using namespace testsupport;

namespace {

class Prefetching : public EngineTest {
 protected:
  TextureCache& cache() { return director().textureCache(); }
  std::vector<std::string> logLines() const { return driver.lines("log: "); }
};

TEST_F(Prefetching, ImagesAskedForAheadComeBackAsAPlainLoadGivesThem) {
  const std::vector<std::string> files = {"wide.png", "tall.png", "dot.png", "screen.png"};
  image("wide.png", 300, 20);
  image("tall.png", 20, 300);
  image("dot.png", 1, 1);
  image("screen.png", 768, 1024);
  cache().prefetch(files);
  for (const auto& f : files) EXPECT_TRUE(cache().isPrefetched(f) || cache().contains(f)) << f;

  auto* s = layer->addChild(Sprite::create("tall.png"));
  EXPECT_EQ(s->contentSize(), (Size{20, 300})) << "built before or after the decode, never blank";
  for (const auto& f : files) {
    const auto t = cache().get(f);
    ASSERT_NE(t, nullptr) << f;
    const auto plain = TextureCache::load(f);
    EXPECT_EQ(t->width(), plain->width()) << f;
    EXPECT_EQ(t->height(), plain->height()) << f;
    EXPECT_FALSE(cache().isPrefetched(f)) << "taken into the cache: " << f;
    EXPECT_EQ(cache().get(f), t) << "one texture per file: " << f;
  }
  EXPECT_TRUE(logLines().empty());
}

TEST_F(Prefetching, ARefusedFileIsLoggedOnceWhenItIsNeededAsWithoutAskingAhead) {
  std::ofstream(assets.path() / "bitmap.png") << "BM not a png at all";
  cache().prefetch("bitmap.png");
  cache().prefetch("missing.png");
  engine::log("before");
  EXPECT_EQ(cache().get("bitmap.png"), nullptr);
  EXPECT_EQ(cache().get("missing.png"), nullptr);
  engine::log("after");
  EXPECT_EQ(cache().get("bitmap.png"), nullptr);
  cache().prefetch("bitmap.png");
  EXPECT_EQ(cache().get("bitmap.png"), nullptr);

  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.front(), "log: before");
  EXPECT_NE(lines[1].find("bitmap.png"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("missing.png"), std::string::npos) << lines[2];
  EXPECT_EQ(lines.back(), "log: after");
}

// The asset folder is fixed by the engine's first read: the workers busy with images asked for
// ahead, and every load after, read the folder the run began with, whatever is set meanwhile;
// another folder is taken once the run has ended, its decodes with it.
TEST_F(Prefetching, TheAssetFolderStaysAsTheRunBeganUntilTheRunEnds) {
  TempFolder other;
  image("face.png", 2, 2);
  writePng(other.path() / "face.png", 4, 4);
  std::vector<std::string> many;
  for (int i = 0; i < 24; ++i) {
    many.push_back("busy" + std::to_string(i) + ".png");
    image(many.back(), 256, 256);
  }
  cache().prefetch(many);  // keeps the workers busy while the folder is asked to change
  cache().prefetch("face.png");
  driver.clearEvents();
  EXPECT_FALSE(Files::setAssetRoot(other.path()));
  EXPECT_EQ(logLines(), std::vector<std::string>{"log: asset folder stays \"" + assets.path().string() + "\", not \"" +
                                                 other.path().string() +
                                                 "\": the engine has read it already; it is set once, before the game starts"});
  const auto face = cache().get("face.png");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->width(), 2);
  EXPECT_EQ(TextureCache::load("face.png")->width(), 2) << "a plain load reads the same folder";
  for (const auto& f : many) EXPECT_NE(cache().get(f), nullptr) << f;

  resetProcessState();
  ASSERT_TRUE(Files::setAssetRoot(other.path()));
  EXPECT_EQ(TextureCache::load("face.png")->width(), 4) << "the next run reads the folder it was given";
}

TEST_F(Prefetching, AChangeOfScreenDropsWhatNoLiveScreenHoldsNorAskedFor) {
  for (const char* f : {"held.png", "loose.png", "next.png", "unasked.png"}) image(f, 8, 8);
  layer->addChild(Sprite::create("held.png"));
  cache().get("loose.png");
  cache().prefetch("unasked.png");
  cache().dropUnused();  // the asking ahead counts until the next change of screen
  cache().prefetch("next.png");

  // The next screen, without a transition: the old one goes at the end of the frame.
  auto next = Scene::create();
  next->addChild(Sprite::create("held.png"));
  director().replaceScene(std::move(next));
  driver.frame();

  EXPECT_TRUE(cache().contains("held.png")) << "the new screen holds it";
  EXPECT_FALSE(cache().contains("loose.png")) << "only the cache held it";
  EXPECT_FALSE(cache().isPrefetched("unasked.png") || cache().contains("unasked.png"))
      << "asked for before the last drop and never taken";
  EXPECT_TRUE(cache().isPrefetched("next.png") || cache().contains("next.png")) << "asked for since";
  const auto again = cache().get("loose.png");
  ASSERT_NE(again, nullptr) << "a dropped image loads again when asked";
  EXPECT_EQ(again->width(), 8);
}

// ---- Uploads ahead of need: each weighed before it is made -----------------------------------

class Uploading : public Prefetching {
 protected:
  Uploading() : output(Renderer::headless(8, 8)) {
    cache().uploadPace() = UploadPace{};  // what an earlier test taught it is not this test's
    // An upload lets the pixels of an asset image go: so it shows.
    Texture::Sdl::setPixelsHeldBy(output->sdl().renderer);
  }
  ~Uploading() override { Texture::Sdl::setPixelsHeldBy(nullptr); }
  // Asks ahead for the screens and waits, without sleeping, until the workers have decoded them.
  void decodeAhead(const std::vector<std::string>& files) {
    for (const auto& f : files) image(f, 768, 1024);
    cache().prefetch(files);
    for (const auto& f : files) {
      while (!cache().isDecodedAhead(f)) std::this_thread::yield();
    }
  }
  std::size_t uploaded(const std::vector<std::string>& files) {
    return static_cast<std::size_t>(std::count_if(files.begin(), files.end(), [this](const std::string& f) {
      return cache().contains(f) && !cache().get(f)->hasPixels();
    }));
  }
  // As far as the cache knows, this machine's uploads are slow: a 768 x 1024 image takes about
  // ten budgets, so it goes up in bands of about a tenth of its rows.
  void slowUploads() { uploadsOf(100, 768); }
  // So slow that only `rows` rows of a `width`-pixel image fit a budget: the pace's average
  // taken there by measures of that rate.
  void uploadsOf(int rows, int width) {
    const std::size_t big = std::size_t{4} << 20;  // large enough for the pace to take it
    for (int i = 0; i < 60; ++i) {
      cache().uploadPace().record(big, kBudgetMs * static_cast<double>(big) / (4.0 * width * rows));
    }
  }
  static constexpr double kBudgetMs = 100.0;
  // A frame's uploads, as the renderer makes them.
  void uploadFrame() {
    cache().uploadFinished(kBudgetMs, [this](const Texture& t, int rows) {
      return Texture::Sdl::uploadRows(t, output->sdl().renderer, rows);
    });
  }
  std::unique_ptr<Renderer> output;
};

TEST_F(Uploading, AnImageLargerThanTheBudgetGoesUpInBandsOverSeveralFrames) {
  const std::vector<std::string> screen = {"one.png"};
  decodeAhead(screen);
  slowUploads();
  int frames = 0;
  while (uploaded(screen) == 0 && frames < 100) {
    uploadFrame();
    ++frames;
  }
  // The measured bands are fast and pull the pace down: fewer than ten frames, but never one.
  EXPECT_GE(frames, 3) << "no frame sends the whole image";
  EXPECT_LT(frames, 11);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(Uploading, ABandIsSizedToHalfOfWhatIsLeftSoThatAForecastTooLowStillFits) {
  decodeAhead({"one.png"});
  uploadsOf(100, 768);
  std::vector<int> asked;
  cache().uploadFinished(kBudgetMs, [&](const Texture& t, int rows) {
    if (rows > 0) asked.push_back(rows);  // 0: the copy's making
    return Texture::Sdl::uploadRows(t, output->sdl().renderer, rows);
  });
  ASSERT_FALSE(asked.empty());
  EXPECT_LE(asked.front(), 50) << "a band that fills all that is left overruns on any slower upload";
  EXPECT_GE(asked.front(), 40);
}

TEST_F(Uploading, ImagesThatFitTheBudgetGoUpTogetherInOneFrame) {
  const std::vector<std::string> icons = {"a.png", "b.png", "c.png"};
  for (const auto& f : icons) image(f, 16, 16);
  cache().prefetch(icons);
  for (const auto& f : icons) {
    while (!cache().isDecodedAhead(f)) std::this_thread::yield();
  }
  uploadFrame();
  EXPECT_EQ(uploaded(icons), 3u);
}

// Making a copy is weighed before it is made, as its rows are: where making one takes most of a
// budget and sending rows little, a frame makes one copy and leaves the next image to the next.
TEST_F(Uploading, MakingACopyCountsAgainstTheFrameItIsMadeIn) {
  const std::vector<std::string> screens = {"one.png", "two.png"};
  decodeAhead(screens);
  uploadsOf(4096, 768);
  for (int i = 0; i < 60; ++i) cache().uploadPace().recordCopy(std::size_t{4} * 768 * 1024, 0.9 * kBudgetMs);
  std::vector<std::set<const Texture*>> worked;  // the images each frame sent to the renderer
  for (int frame = 0; frame < 2; ++frame) {
    worked.emplace_back();
    cache().uploadFinished(kBudgetMs, [&](const Texture& t, int rows) {
      worked.back().insert(&t);
      return Texture::Sdl::uploadRows(t, output->sdl().renderer, rows);
    });
  }
  EXPECT_EQ(worked[0].size(), 1u) << "a second copy made in the frame overruns it";
  EXPECT_EQ(worked[1].size(), 1u);
  EXPECT_EQ(uploaded(screens), 2u) << "rows cost little: each image whole in its frame";
}

TEST_F(Uploading, AnImageDrawnBeforeItsLastRowsWentUpIsDrawnWhole) {
  // Red above, green below: the rows a first band leaves are the green ones.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_Rect lower{0, 32, 64, 32};
  SDL_FillRect(s, &lower, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  IMG_SavePNG(s, (assets.path() / "halves.png").string().c_str());
  SDL_FreeSurface(s);
  cache().prefetch("halves.png");
  while (!cache().isDecodedAhead("halves.png")) std::this_thread::yield();
  uploadsOf(16, 64);
  uploadFrame();
  const auto texture = cache().get("halves.png");
  ASSERT_TRUE(texture->hasPixels()) << "a band only: the upload is under way";

  auto sprite = Sprite::create("halves.png");
  sprite->setPosition({32, 32});
  output->drawNode(*sprite, {64, 64});
  const auto drawn = output->readPixels();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(pixelAt(*drawn, 4, 1), kRed);
  EXPECT_EQ(pixelAt(*drawn, 4, 6), kGreen) << "the rows still to go were sent before the draw";
  EXPECT_FALSE(texture->hasPixels()) << "complete now, so its pixels went";
  uploadFrame();
  EXPECT_TRUE(logLines().empty());
}

TEST_F(Uploading, AnImageMadeInMemoryGoesUpInBandsBeforeItsFirstDrawAndOneLetGoIsPassedOver) {
  auto photo = stackedTexture(768, 1024, kRed, kGreen);
  auto dropped = solidTexture(768, 1024, kBlue);
  cache().uploadAhead(dropped);
  cache().uploadAhead(photo);
  dropped.reset();
  slowUploads();
  std::vector<int> sent;
  for (int frame = 0; frame < 100 && (sent.empty() || sent.back() > 0); ++frame) {
    cache().uploadFinished(kBudgetMs, [&](const Texture& t, int rows) {
      EXPECT_EQ(&t, photo.get());
      sent.push_back(Texture::Sdl::uploadRows(t, output->sdl().renderer, rows));
      return sent.back();
    });
  }
  ASSERT_GE(sent.size(), 3u) << "in bands, not whole in one frame";
  int rows = 0;
  for (int band : sent) rows += band;
  EXPECT_EQ(rows, 1024);
  EXPECT_TRUE(photo->hasPixels()) << "made in memory, it has no file to come back from";

  auto sprite = Sprite::createWithTexture(photo);
  sprite->setPosition({4, 4});
  sprite->setScale(8.0f / 768, 8.0f / 1024);
  output->drawNode(*sprite, {8, 8});
  const auto drawn = output->readPixels();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(pixelAt(*drawn, 4, 1), kRed);
  EXPECT_EQ(pixelAt(*drawn, 4, 6), kGreen);
}

TEST_F(Uploading, AnImageWaitingForItsUploadIsInTheCacheAlready) {
  const std::vector<std::string> screens = {"one.png", "two.png"};
  decodeAhead(screens);
  slowUploads();
  uploadFrame();
  const std::string waiting = cache().get("one.png")->hasPixels() ? "one.png" : "two.png";
  EXPECT_FALSE(cache().isPrefetched(waiting)) << "taken from the decoder";
  const auto texture = cache().get(waiting);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 768);
  EXPECT_EQ(cache().get(waiting), texture) << "one texture per file";
}

// ---- The decoded images' budget: 4 MiB here, and images of 1 MiB (512 x 512) --------------

class ImageBudgeting : public Prefetching {
 protected:
  static constexpr std::size_t kMiB = std::size_t{1} << 20;
  ImageBudgeting() { cache().setImageBudget(4 * kMiB); }
  ~ImageBudgeting() override { cache().setImageBudget(ImageBudget::kDefaultBytes); }

  void squares(std::initializer_list<const char*> files) {
    for (const char* f : files) image(f, 512, 512);
  }
  Sprite* show(const char* file) { return layer->addChild(Sprite::create(file)); }
  std::size_t used() { return cache().imageBudget().used(); }
};

TEST_F(ImageBudgeting, AnImageThatDoesNotFitLetsGoOfWhatNoScreenHoldsAskedForAheadLast) {
  squares({"held.png", "held2.png", "loose.png", "ahead.png", "next.png", "next2.png"});
  show("held.png");
  show("held2.png");
  cache().get("loose.png");  // only the cache holds these two
  cache().prefetch("ahead.png");
  cache().get("ahead.png");
  EXPECT_EQ(used(), 4 * kMiB);

  ASSERT_NE(show("next.png")->texture(), nullptr);
  EXPECT_FALSE(cache().contains("loose.png"));
  EXPECT_TRUE(cache().contains("ahead.png")) << "asked for ahead: goes only when there is no other room";
  ASSERT_NE(show("next2.png")->texture(), nullptr);
  EXPECT_FALSE(cache().contains("ahead.png"));
  for (const char* f : {"held.png", "held2.png", "next.png", "next2.png"}) EXPECT_TRUE(cache().contains(f)) << f;
  EXPECT_EQ(used(), 4 * kMiB);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(ImageBudgeting, AnImageThatCannotFitIsRefusedWithOneLogLineAndDrawsNothing) {
  squares({"a.png", "b.png"});
  image("big.png", 1024, 768);  // 3 MiB
  show("a.png");
  show("b.png");
  auto* big = show("big.png");
  show("big.png");  // asked again on the same screen: refused without another line
  EXPECT_EQ(big->texture(), nullptr);
  EXPECT_EQ(big->contentSize(), (Size{0, 0}));
  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("image refused: big.png needs 3.0 MiB"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("4.0 MiB image budget"), std::string::npos) << lines[0];
  EXPECT_TRUE(cache().contains("a.png") && cache().contains("b.png")) << "what the screen shows stays";
  EXPECT_EQ(used(), 2 * kMiB);
  Renderer::headless(96, 128)->draw(director().frame());

  // The next screen, once the old one has gone, has the room.
  director().replaceScene(Scene::create());
  driver.frame();
  ASSERT_NE(cache().get("big.png"), nullptr);
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(ImageBudgeting, TheCountFollowsImagesDroppedAndLoadedAgain) {
  squares({"kept.png", "b.png"});
  image("half.png", 512, 256);
  show("kept.png");
  for (int round = 0; round < 3; ++round) {
    // Decoded on the spot, then ahead of need: each image is counted once either way.
    if (round == 1) cache().prefetch(std::vector<std::string>{"b.png", "half.png"});
    const auto b = cache().get("b.png");
    const auto half = cache().get("half.png");
    ASSERT_TRUE(b && half);
    EXPECT_EQ(used(), 2 * kMiB + kMiB / 2) << round;
    cache().dropUnused();
    EXPECT_EQ(used(), 2 * kMiB + kMiB / 2) << "still held here: " << round;
  }
  cache().dropUnused();
  EXPECT_EQ(used(), kMiB);
  cache().clear();
  EXPECT_EQ(used(), kMiB) << "the screen still holds its image";
  layer->removeAllChildren();
  driver.frame();
  EXPECT_EQ(used(), 0u);
}

}  // namespace
