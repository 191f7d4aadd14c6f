// The decode pool: files asked for ahead of need are decoded on workers and taken whole; a file
// no worker has started is decoded by the taker at once; what a decode logs is logged by the
// taker, when it takes. Workers are held at a gate where a case needs one busy, so nothing here
// depends on timing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/ImageDecoder.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/Texture.hpp"
#include "render/TextureSdl.hpp"

using namespace engine;

namespace {

// Decodes "WxH" names into blank images of that size, "bad" into a failure with a log line;
// names starting with "held" wait at the gate until it opens.
class FakeImages {
 public:
  std::shared_ptr<Texture> decode(const std::string& file) {
    {
      std::unique_lock lock(mutex_);
      threads_.insert(std::this_thread::get_id());
      if (file.starts_with("held")) {
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
      }
    }
    if (file == "bad") {
      engine::log("image could not be decoded: %s", file.c_str());
      return nullptr;
    }
    int w = 1, h = 1;
    std::sscanf(file.c_str() + (file.starts_with("held") ? 4 : 0), "%dx%d", &w, &h);
    return Texture::Sdl::fromSurface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), file);
  }
  void waitUntilHeld(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_ >= count; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool decodedOn(std::thread::id id) {
    std::lock_guard lock(mutex_);
    return threads_.contains(id);
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int waiting_ = 0;
  bool open_ = false;
  std::set<std::thread::id> threads_;
};

class Decoding : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override { setLogSink({}); }

  FakeImages images;
  std::vector<std::string> logged;
};

TEST_F(Decoding, RequestedImagesComeBackWholeFromTheWorkers) {
  ImageDecoder decoder([this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result { return images.decode(f); }, 2);
  const std::vector<std::string> files = {"768x1024", "64x32", "5x7", "1x1", "820x1610"};
  for (const auto& f : files) decoder.request(f);
  decoder.request("64x32");  // asked twice, decoded once
  for (const auto& f : files) {
    ASSERT_TRUE(decoder.has(f)) << f;
    auto texture = decoder.take(f);
    ASSERT_TRUE(texture.has_value()) << f;
    ASSERT_NE(*texture, nullptr) << f;
    int w = 0, h = 0;
    std::sscanf(f.c_str(), "%dx%d", &w, &h);
    EXPECT_EQ((*texture)->width(), w) << f;
    EXPECT_EQ((*texture)->height(), h) << f;
    EXPECT_FALSE(decoder.has(f)) << "taken once, then forgotten: " << f;
  }
  EXPECT_FALSE(decoder.take("64x32").has_value());
  EXPECT_FALSE(decoder.take("never asked").has_value());
}

TEST_F(Decoding, AFileNoWorkerHasStartedIsDecodedByTheTakerWithoutWaitingForTheQueue) {
  ImageDecoder decoder([this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result { return images.decode(f); }, 1);
  decoder.request("held10x10");  // keeps the only worker busy
  images.waitUntilHeld(1);
  decoder.request("3x4");
  EXPECT_FALSE(decoder.isReady("3x4"));

  auto now = decoder.take("3x4");
  ASSERT_TRUE(now.has_value() && *now != nullptr);
  EXPECT_EQ((*now)->width(), 3);
  EXPECT_TRUE(images.decodedOn(std::this_thread::get_id()));

  images.open();
  auto held = decoder.take("held10x10");
  ASSERT_TRUE(held.has_value() && *held != nullptr) << "the taker waits for a decode under way";
  EXPECT_EQ((*held)->height(), 10);
}

TEST_F(Decoding, WhatADecodeLogsIsLoggedByTheTakerWhenItTakes) {
  ImageDecoder decoder([this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result { return images.decode(f); }, 1);
  decoder.request("bad");
  decoder.request("held2x2");
  images.waitUntilHeld(1);  // "bad" went first on the only worker, so it is done
  EXPECT_TRUE(decoder.isReady("bad"));
  EXPECT_TRUE(logged.empty()) << "nothing is logged from the worker";

  engine::log("before");
  auto bad = decoder.take("bad");
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(*bad, nullptr);
  engine::log("after");
  EXPECT_EQ(logged, (std::vector<std::string>{"before", "image could not be decoded: bad", "after"}));
  images.open();
}

TEST_F(Decoding, ClearingAndEndingWithWorkStillQueuedOrUnderWayFinishes) {
  auto decoder = std::make_unique<ImageDecoder>([this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result { return images.decode(f); }, 1);
  decoder->request("held1x1");
  images.waitUntilHeld(1);
  for (int i = 1; i < 50; ++i) decoder->request(std::to_string(i) + "x1");
  std::thread opener([this] { images.open(); });
  decoder->clear();
  opener.join();
  EXPECT_FALSE(decoder->has("held1x1"));
  EXPECT_FALSE(decoder->has("7x1"));

  for (int i = 1; i < 50; ++i) decoder->request(std::to_string(i) + "x2");
  decoder.reset();  // queued work dropped, the threads joined
  SUCCEED();
}

TEST_F(Decoding, FinishedDecodesAreTakenAheadButFailuresWaitForTheirTake) {
  ImageDecoder decoder([this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result { return images.decode(f); }, 1);
  for (const char* f : {"4x4", "bad", "6x2", "held9x9"}) decoder.request(f);
  images.waitUntilHeld(1);  // the one worker took them in order: all but the last are done
  auto finished = decoder.takeFinished(10);
  ASSERT_EQ(finished.size(), 2u);
  for (const auto& [file, texture] : finished) {
    EXPECT_TRUE(file == "4x4" || file == "6x2") << file;
    EXPECT_NE(texture, nullptr);
    EXPECT_FALSE(decoder.has(file));
  }
  EXPECT_TRUE(decoder.has("bad")) << "its log line waits for take()";
  EXPECT_TRUE(decoder.has("held9x9")) << "still under way";
  EXPECT_TRUE(logged.empty());
  images.open();
  EXPECT_EQ(decoder.take("bad").value_or(nullptr), nullptr);
  EXPECT_EQ(logged.size(), 1u);
}

// A worker whose real decode fails leaves SDL's error message in SDL's storage for that thread.
// The sanitizer build, which checks for leaks at exit, fails the process unless the worker gave
// it back when it ended; the check runs in a child process of its own, so that its exit code is
// the verdict (a plain build passes it either way).
TEST(DecodingOnAWorker, AFailedDecodeLeavesNothingOfSdlBehindAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::vector<std::uint8_t> black(16 * 16 * 4, 0);
        std::vector<std::uint8_t> png = encodePng({black.data(), 16, 16, 16 * 4});
        png.at(8 + 25 + 8 + 2) ^= 0xff;  // inside the image data: its checksum no longer matches
        {
          ImageDecoder decoder(
              [&png](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result {
                return Texture::fromEncoded(png.data(), png.size(), f);
              },
              1);
          decoder.request("broken.png");
          while (!decoder.isReady("broken.png")) std::this_thread::yield();
          if (decoder.take("broken.png").value_or(nullptr) != nullptr) std::exit(3);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "image could not be decoded: broken.png");
}

// A worker with no room for a file puts it off; the file then waits for its take, which decodes
// it on the spot.
TEST_F(Decoding, AFileAWorkerPutsOffIsDecodedByTheTakerWhenNeeded) {
  ImageDecoder decoder(
      [this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where where) -> ImageDecoder::Result {
        if (f.starts_with("later") && where == ImageDecoder::Where::Worker) return std::nullopt;
        return images.decode(f.starts_with("later") ? f.substr(5) : f);
      },
      1);
  decoder.request("later3x5");
  decoder.request("held1x1");
  images.waitUntilHeld(1);  // the one worker has been through "later3x5"
  EXPECT_TRUE(decoder.has("later3x5"));
  EXPECT_FALSE(decoder.isReady("later3x5"));
  EXPECT_TRUE(decoder.takeFinished(10).empty());
  decoder.request("later3x5");  // asked again meanwhile: still one entry, still waiting

  const auto later = decoder.take("later3x5");
  ASSERT_TRUE(later.has_value() && *later != nullptr);
  EXPECT_EQ((*later)->height(), 5);
  EXPECT_TRUE(images.decodedOn(std::this_thread::get_id()));
  EXPECT_TRUE(logged.empty());
  images.open();
}

// Where no worker can run (the browser has no threads) what is asked ahead is decoded by the
// caller, one file a call, so it is ready before it is needed.
TEST_F(Decoding, WithoutWorkersTheCallerDecodesTheQueueAheadOneFileACall) {
  ImageDecoder decoder(
      [this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result {
        return images.decode(f);
      },
      0);
  decoder.request("4x4");
  decoder.request("6x2");
  EXPECT_FALSE(decoder.isReady("4x4"));
  ASSERT_TRUE(decoder.decodeQueuedHere());
  EXPECT_TRUE(decoder.isReady("4x4"));
  EXPECT_FALSE(decoder.isReady("6x2"));
  ASSERT_TRUE(decoder.decodeQueuedHere());
  EXPECT_FALSE(decoder.decodeQueuedHere()) << "nothing waits";
  EXPECT_EQ(decoder.takeFinished(10).size(), 2u);
  EXPECT_TRUE(images.decodedOn(std::this_thread::get_id()));
}

TEST_F(Decoding, WithWorkersTheCallerLeavesTheQueueToThem) {
  ImageDecoder decoder(
      [this](const std::string& f, const std::filesystem::path&, ImageDecoder::Where) -> ImageDecoder::Result {
        return images.decode(f);
      },
      1);
  decoder.request("held1x1");
  images.waitUntilHeld(1);
  decoder.request("3x3");
  EXPECT_FALSE(decoder.decodeQueuedHere());
  images.open();
}

TEST(LogHold, HoldsTheLinesOfItsOwnThreadOnly) {
  std::vector<std::string> written;
  setLogSink([&](std::string_view line) { written.emplace_back(line); });
  std::vector<std::string> held;
  {
    LogHold hold(held);
    engine::log("held %d", 1);
    std::thread([] { engine::log("other thread"); }).join();
  }
  engine::log("free");
  setLogSink({});
  EXPECT_EQ(held, (std::vector<std::string>{"held 1"}));
  EXPECT_EQ(written, (std::vector<std::string>{"other thread", "free"}));
}

}  // namespace
