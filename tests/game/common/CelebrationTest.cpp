// The celebration burst on a bare screen with the real particle files and sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/common/Celebration.hpp"
#include "engine/core/Random.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "support/EngineTest.hpp"
#include "support/TestFolders.hpp"

using celebration::Celebration;
using celebration::cheer_for;

namespace {

// The least a screen is for the burst: its layout factors and its re-enable callback.
class Stage : public ScreenLayer {
 public:
  void set_touch_enable(float) { unlock_input(); }
};

class CelebrationTest : public testsupport::EngineTest {
 protected:
  // On the game's art, or on the test's own empty folder: no particle file at all.
  explicit CelebrationTest(bool onTheGamesArt = true)
      : EngineTest(onTheGamesArt ? std::optional<std::filesystem::path>(testsupport::assetFolder()) : std::nullopt) {
    auto owned = std::make_unique<Stage>();
    owned->init();
    owned->scale_x = 0.5f;
    owned->scale_y = 2.0f;
    stage = layer->addChild(std::move(owned));
  }

  void cheer(engine::Vec2 at = {400, 451}, int z = 50) {
    celebration.finel_particle(*stage, &Stage::set_touch_enable, at, z, burst);
  }
  std::size_t burstsOnStage() const {
    std::size_t n = 0;
    for (const engine::Node* child : stage->children()) n += dynamic_cast<const engine::ParticleSystem*>(child) ? 1 : 0;
    return n;
  }

  Stage* stage = nullptr;
  Celebration celebration;
  engine::ParticleSystem* burst = nullptr;
};

class CelebrationWithoutParticleFiles : public CelebrationTest {
 protected:
  CelebrationWithoutParticleFiles() : CelebrationTest(false) {}
};

}  // namespace

TEST_F(CelebrationTest, EachCheerFollowsTheRandomSourceModuloThree) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    engine::seedRandom(seed);
    const auto& expected = cheer_for(engine::random32());
    engine::seedRandom(seed);
    driver.clearEvents();
    cheer();
    EXPECT_EQ(driver.lines("log"), std::vector<std::string>{std::string("log: ") + expected.log_line});
    EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{std::string("audio: effect ") + expected.sound + " loop=0"});
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->contentDescription(), expected.particle_file);
    driver.advance(1.0);
  }
}

TEST_F(CelebrationTest, TheBurstStandsWhereAndAtTheZTheScreenSaysScaledByItsLayoutFactors) {
  cheer({400, 451}, 50);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->parent(), stage);
  EXPECT_EQ(burst->position(), engine::Vec2(400, 451));
  EXPECT_EQ(burst->localZOrder(), 50);
  EXPECT_FLOAT_EQ(burst->scaleX(), 0.5f);
  EXPECT_FLOAT_EQ(burst->scaleY(), 2.0f);
}

TEST_F(CelebrationTest, InputIsOffForOneSecondAndTheScreensCallbackTurnsItOn) {
  cheer();
  EXPECT_EQ(driver.lines("input"), std::vector<std::string>{"input: off"});
  driver.advance(0.98);
  EXPECT_FALSE(director().eventDispatcher().isEnabled());
  driver.advance(0.05);
  EXPECT_TRUE(director().eventDispatcher().isEnabled());
}

TEST_F(CelebrationWithoutParticleFiles, AMissingParticleFileStillCheersAndAddsNothing) {
  const std::size_t before = stage->children().size();
  cheer();
  EXPECT_EQ(burst, nullptr);
  EXPECT_EQ(stage->children().size(), before);
  EXPECT_EQ(driver.lines("audio").size(), 1u) << "the cheer's sound plays";
  EXPECT_EQ(driver.lines("input"), std::vector<std::string>{"input: off"}) << "and the lock holds";
}

TEST_F(CelebrationTest, TwoBurstsInOneTouchBothStayAndTheLastIsKept) {
  cheer();
  engine::ParticleSystem* first = burst;
  cheer();
  EXPECT_NE(burst, first);
  EXPECT_EQ(burstsOnStage(), 2u);
}

TEST_F(CelebrationTest, FinishedBurstsLeaveTheScreenSoALongVisitStaysSmall) {
  std::size_t most = 0;
  for (int i = 0; i < 300; ++i) {
    cheer();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->parent(), stage) << "the burst pointer names a burst on the screen";
    most = std::max(most, burstsOnStage());
    driver.advance(1.0);
  }
  EXPECT_LE(most, 4u) << "a burst plays under three seconds, one a second";
  driver.advance(3.0);
  EXPECT_EQ(burstsOnStage(), 0u) << "the last one leaves too";
  EXPECT_EQ(burst, nullptr) << "and lets go of the screen's pointer";
}
