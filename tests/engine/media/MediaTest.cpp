#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/CaseNames.hpp"
#include "support/EngineTest.hpp"
#include "support/Sounds.hpp"

using namespace engine;

using Textures = testsupport::EngineTest;

TEST_F(Textures, ImagesLoadOnFirstUseAndAreShared) {
  image("face.png", 12, 34);
  EXPECT_FALSE(director().textureCache().contains("face.png"));
  auto* a = layer->addChild(Sprite::create("face.png"));
  auto* b = layer->addChild(Sprite::create("face.png"));
  EXPECT_TRUE(director().textureCache().contains("face.png"));
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(a->texture()->width(), 12);
  EXPECT_EQ(a->texture()->height(), 34);
}

struct BadImage {
  const char* name;
  const char* content;  // written as the file's bytes; null: no file at all
  const char* logged;   // a piece of the one log line
};

class BadImages : public testsupport::EngineTest, public ::testing::WithParamInterface<BadImage> {};

TEST_P(BadImages, GiveAnEmptySpriteAndOneLogLineNamingTheFile) {
  const BadImage& c = GetParam();
  if (c.content != nullptr) {
    std::ofstream(assets.path() / c.name) << c.content;
  }
  auto* sprite = layer->addChild(Sprite::create(c.name));
  layer->addChild(Sprite::create(c.name));  // asking again logs nothing more
  EXPECT_EQ(sprite->contentSize(), (Size{0, 0}));
  EXPECT_EQ(sprite->texture(), nullptr);
  const auto logs = driver.lines("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find(c.logged), std::string::npos) << logs[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, BadImages,
                         ::testing::Values(BadImage{"missing.png", nullptr, "missing.png"},
                                           BadImage{"broken.png", "not a picture", "broken.png"},
                                           BadImage{"../outside.png", nullptr, "../outside.png"},
                                           BadImage{"/etc/passwd", nullptr, "/etc/passwd"}),
                         testsupport::NamedAfter<&BadImage::name>{});

TEST(AssetNames, OnlyRelativeNamesInsideTheFolderAreSafe) {
  EXPECT_TRUE(Files::isSafeRelativeName("prom night title.mp3"));
  EXPECT_TRUE(Files::isSafeRelativeName("sub/dir.png"));
  EXPECT_FALSE(Files::isSafeRelativeName(""));
  EXPECT_FALSE(Files::isSafeRelativeName("/abs.png"));
  EXPECT_FALSE(Files::isSafeRelativeName("a/../../b.png"));
  EXPECT_FALSE(Files::isSafeRelativeName(".."));
}

// ---- Audio ------------------------------------------------------------------------------------

class Audio : public testsupport::EngineTest {
 protected:
  AudioEngine& audio() { return director().audio(); }
};

TEST_F(Audio, VolumesReachTheMixerExactly) {
  struct Case {
    float volume;
    int mixer;
  };
  for (const Case c : {Case{0.0f, 0}, Case{0.4f, 51}, Case{0.5f, 64}, Case{1.0f, 128}}) {
    audio().setBackgroundMusicVolume(c.volume);
    audio().setEffectsVolume(c.volume);
    audio().playEffect("missing.mp3");  // opens the device
    EXPECT_EQ(audio().mixerMusicVolume(), c.mixer) << c.volume;
    EXPECT_EQ(audio().mixerEffectsVolume(), c.mixer) << c.volume;
  }
  EXPECT_TRUE(audio().hasDevice()) << "the dummy driver is a device";
}

TEST_F(Audio, EveryCallIsReportedAndAMissingSoundIsLoggedOnceAndSkipped) {
  audio().playBackgroundMusic("prom_bg.mp3", true);
  audio().setBackgroundMusicVolume(0.4f);
  EXPECT_EQ(audio().playEffect("click.mp3"), 0u);
  EXPECT_EQ(audio().playEffect("click.mp3", true), 0u);
  audio().stopAllEffects();
  audio().resumeBackgroundMusic();
  audio().setEffectsVolume(0.0f);
  EXPECT_EQ(driver.lines("audio"),
            (std::vector<std::string>{"audio: music prom_bg.mp3 loop=1", "audio: music-volume 0.4",
                                      "audio: effect click.mp3 loop=0", "audio: effect click.mp3 loop=1",
                                      "audio: stop-effects", "audio: resume-music", "audio: effects-volume 0"}));
  size_t clickLines = 0;
  for (const auto& line : driver.lines("log")) {
    clickLines += line.find("click.mp3") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(clickLines, 1u);
}

TEST_F(Audio, AWavEffectPlaysAndGetsAnId) {
  testsupport::writeToneWav(assets.path() / "tone.wav");
  EXPECT_NE(audio().playEffect("tone.wav"), 0u);
}

TEST_F(Audio, AHeldDeviceOpensOnReleaseAndPlaysWhatWasAskedMeanwhile) {
  testsupport::writeToneWav(assets.path() / "tone.wav");
  audio().playEffect("missing.mp3");  // SDL_mixer loaded: the release need not wait for it
  AudioEngine held;
  held.holdDevice();
  held.setBackgroundMusicVolume(0.5f);
  held.playBackgroundMusic("tone.wav", true);
  EXPECT_NE(held.playEffect("tone.wav", true), 0u) << "it will play";
  EXPECT_FALSE(held.hasDevice());
  EXPECT_TRUE(held.isBackgroundMusicPlaying());
  EXPECT_EQ(held.mixerMusicVolume(), 64);
  EXPECT_EQ(driver.lines("audio"), (std::vector<std::string>{"audio: effect missing.mp3 loop=0", "audio: music-volume 0.5",
                                                             "audio: music tone.wav loop=1", "audio: effect tone.wav loop=1"}));

  held.releaseDevice();
  ASSERT_TRUE(held.hasDevice());
  EXPECT_TRUE(held.isBackgroundMusicPlaying());
  EXPECT_EQ(held.mixerMusicVolume(), 64);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the looping effect";
  EXPECT_EQ(driver.lines("audio").size(), 4u) << "the release reports nothing again";
}

TEST_F(Audio, EffectsStoppedWhileHeldNeverPlay) {
  audio().playEffect("missing.mp3");
  testsupport::writeToneWav(assets.path() / "tone.wav");
  AudioEngine held;
  held.holdDevice();
  held.playEffect("tone.wav", true);
  held.stopAllEffects();
  held.releaseDevice();
  ASSERT_TRUE(held.hasDevice());
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(held.isBackgroundMusicPlaying());
}

// ---- Log and random -----------------------------------------------------------------------------

TEST(Log, LinesAreFormattedLikePrintf) {
  std::vector<std::string> lines;
  setLogSink([&](std::string_view l) { lines.emplace_back(l); });
  engine::log("x= %f  y = %f", 12.5, 3.0);
  engine::logLine("You pressed back button");
  setLogSink(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"x= 12.500000  y = 3.000000", "You pressed back button"}));
}

TEST(RandomSource, ASeedRepeatsTheSequenceAndAllThreeCheersComeUp) {
  seedRandom(42);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(random32());
  seedRandom(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(random32(), first[static_cast<size_t>(i)]);
  int counts[3] = {};
  for (int i = 0; i < 3000; ++i) ++counts[random32() % 3];
  for (int c : counts) EXPECT_NEAR(c, 1000, 120);
  seedRandom(std::nullopt);
  EXPECT_NE(random32(), random32()) << "seeded from the system again";
}
