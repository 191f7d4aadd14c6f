// A long visit stays bounded, and particle files the engine cannot load leave the treatment
// playable without its sprays, steam and bursts.
#include <gtest/gtest.h>

#include "SpaTest.hpp"
#include "engine/particles/ParticleDefinition.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "support/ChangedArt.hpp"

using engine::Vec2;
using spatest::SpaTest;

namespace {

// What the screen holds that could grow: its nodes, the particles' pools, the running actions.
struct Footprint {
  std::size_t nodes = 0;
  std::size_t poolBytes = 0;
  std::size_t actions = 0;
};

// Adds up the whole tree below the screen. The cast gives null for ordinary nodes, so only
// particle systems contribute pool bytes.
Footprint footprintOf(engine::Node* screen) {
  Footprint f;
  screen->forEachInDrawingOrder([&f](engine::Node& n) {
    ++f.nodes;
    f.actions += n.numberOfRunningActions();
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(&n)) f.poolBytes += system->poolBytes();
  });
  return f;
}

// Nodes and actions may grow by 10 in absolute terms, the pools by a tenth: 200000 bytes early
// allow 220000 later. If there was no pool at first, none may appear.
void expectNoGrowth(const Footprint& early, const Footprint& late, const char* what) {
  EXPECT_LE(late.nodes, early.nodes + 10) << what;
  EXPECT_LE(late.poolBytes, early.poolBytes + early.poolBytes / 10) << what;
  EXPECT_LE(late.actions, early.actions + 10) << what;
}

}  // namespace

using SpaBounds = SpaTest;

TEST_F(SpaBounds, AFingerOverTheHairsForTenMinutesKeepsTheScreenBounded) {
  const std::size_t atStart = footprintOf(s).nodes;
  pickUp(6);
  // The finger is placed so that the tool's working point, not the finger itself, lies on the
  // hair.
  const Vec2 finger = fingerFor(6, s->plucker_hair[1]->position());
  const auto hover = [&](double seconds) {
    // One move and one frame per step at 60 frames a second, so hover(60) sends 3600 moves and the
    // nine minutes after it 32400.
    for (int i = 0; i < int(seconds * 60); ++i) {
      driver.touchMove(finger);
      driver.frame();
    }
  };
  hover(60);
  // The baseline is taken after a minute and not at the start, so that the puffs alive at one time
  // have reached their usual number.
  const Footprint minute = footprintOf(s);
  hover(9 * 60);
  const Footprint tenMinutes = footprintOf(s);
  // If the step had ended, the plucker would no longer be working and the comparison below would
  // pass without testing anything.
  ASSERT_EQ(s->tool_step, 6) << "the other hairs are still there";
  expectNoGrowth(minute, tenMinutes, "hovering");
  EXPECT_LT(tenMinutes.nodes, atStart + 200) << "only the puffs still showing";
  // Every move over a hair could start another action on the plucker. One running action shows
  // that they do not pile up.
  EXPECT_EQ(s->plucker->numberOfRunningActions(), 1u);
  ASSERT_NE(s->pluck_burst, nullptr);
  EXPECT_EQ(s->pluck_burst->parent(), s) << "the latest puff is on the screen";

  driver.touchUp(finger);
  driver.advance(3.0);
  // The pointer has to be cleared along with the node, since the screen would otherwise keep the
  // address of a puff that is gone.
  EXPECT_EQ(s->pluck_burst, nullptr) << "finished and taken off, the pointer cleared";
  EXPECT_EQ(footprintOf(s).nodes, atStart);
}

TEST_F(SpaBounds, TenThousandTapsAtTheFinalTouchKeepTheScreenBounded) {
  // Sets the step directly, which skips the treatment. The node count is taken after this, so it
  // belongs to the same state that the end of the test returns to.
  s->tool_step = spa::kLastStep;
  const std::size_t atStart = footprintOf(s).nodes;
  const auto taps = [&](int count) {
    for (int i = 0; i < count; ++i) driver.tap({384, 600});
  };
  taps(1000);
  const Footprint early = footprintOf(s);
  taps(9000);
  const Footprint late = footprintOf(s);
  expectNoGrowth(early, late, "tapping");
  // One sound for each of the 1000 + 9000 taps, so the bounds were not met merely by ignoring
  // taps.
  EXPECT_EQ(driver.count("audio: effect Particle_sound.mp3 loop=0"), 10000u);
  ASSERT_NE(s->burst, nullptr);
  EXPECT_EQ(s->burst->parent(), s);
  driver.advance(3.0);
  EXPECT_EQ(s->burst, nullptr);
  EXPECT_EQ(footprintOf(s).nodes, atStart);
}

// ---- Particle files that cannot be loaded ------------------------------------------------------

struct BadParticles {
  const char* name;
  bool corrupt;  // present but not a property list; else missing
};

// The game's assets, every particle file of the spa missing or corrupt.
class SpaWithBadParticles : public ::testing::WithParamInterface<BadParticles>,
                            private testsupport::ChangedArt,
                            public SpaTest {
 protected:
  // Bases are built in the order they are declared, so the altered assets exist before SpaTest
  // receives their path and opens its screen. Swapping the two bases would ask for the path of an
  // object not yet built.
  SpaWithBadParticles() : ChangedArt(brokenFiles(GetParam())), SpaTest({.assets = ChangedArt::path()}) {}

  // Static, because it runs before the ChangedArt base exists. In the result an empty optional
  // removes a file and a string replaces its contents.
  static Changes brokenFiles(const BadParticles& bad) {
    Changes changes;
    for (const char* file : kFiles) {
      changes[file] = bad.corrupt ? std::optional<std::string>("<plist>half a file") : std::nullopt;
    }
    return changes;
  }
  std::size_t linesAbout(const char* file) const {
    std::size_t n = 0;
    // The comparison adds 1 for a line that names the file and 0 otherwise.
    for (const auto& line : driver.lines("log:")) n += line.find(file) != std::string::npos;
    return n;
  }
  static constexpr const char* kFiles[] = {"shower_particle.plist", "steam.plist", "attrection_star.plist",
                                           "eyebrow.plist"};
};

TEST_P(SpaWithBadParticles, LeavesTheSystemsOutAndTheStepsStillWork) {
  // The fixture's screen has read the broken files already; forgotten, they are read again by the
  // screen whose lines this test counts.
  engine::clearParticleDefinitionCache();
  driver.clearEvents();
  engine::Director::instance().replaceScene(spa_screen_playarea::createScene());
  driver.frame();
  s = driver.screen<spa_screen_playarea>();
  EXPECT_EQ(linesAbout("shower_particle.plist"), 1u) << "one line from the loader, for three sprays";
  EXPECT_EQ(linesAbout("steam.plist"), 1u);
  for (auto* system : {s->spray_1, s->spray_2, s->spray_3, s->steam}) EXPECT_EQ(system, nullptr);

  pickUp(1);
  moves(80, s->soap_mask->position());
  EXPECT_EQ(s->tool_in_hand, spa::kNoTool) << "the sponge finished";
  EXPECT_EQ(s->burst, nullptr);
  // The sound belongs to finishing the tool and must play even though no burst could be made.
  EXPECT_TRUE(driver.saw("audio: effect Particle_sound.mp3 loop=0"));
  driver.advance(1.05);
  driver.tap({600, 700});
  ASSERT_EQ(s->tool_step, 2);

  pickUp(2);
  moves(69, fingerFor(2, s->soap_mask->position()));
  EXPECT_EQ(s->soap_mask->opacity(), 0) << "the shower works without its spray";
  driver.advance(1.05);
  driver.tap({600, 700});
  EXPECT_EQ(s->tool_step, 3);

  // Goes straight from step 3 to the plucker, since steps 3 to 5 are not played here.
  pickUp(6);
  moves(3, fingerFor(6, s->plucker_hair[1]->position()));
  EXPECT_EQ(s->plucker_hair[1]->scaleX(), 0.0f);
  EXPECT_EQ(s->pluck_burst, nullptr);
  driver.touchUp({600, 700});

  pickUp(7);
  moves(1, {384, 500});
  driver.advance(2.4);
  EXPECT_EQ(s->tool_step, 8) << "the steamer's timer ends its step without steam";
  // Checked at the end, after the sponge has finished without its burst, so that attempts made
  // during the steps are counted too.
  EXPECT_EQ(linesAbout("attrection_star.plist"), 1u) << "a broken file is named once, not at every burst";
  EXPECT_EQ(linesAbout("eyebrow.plist"), 1u);
}

// The last argument turns each case's name into the test's suffix, so a failure says whether the
// files were missing or corrupt.
INSTANTIATE_TEST_SUITE_P(Files, SpaWithBadParticles,
                         ::testing::Values(BadParticles{"missing", false}, BadParticles{"corrupt", true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });
