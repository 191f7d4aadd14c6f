// The treatment's rules: how many moves each tool needs, what a move meets, the timed steps, the
// touch-up's same-pass cascade, and the releases that celebrate.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SpaTest.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/panels/Setting_Playarea.hpp"

using engine::Vec2;
using spatest::SpaTest;
using S = spa_screen_playarea;

namespace {

constexpr Vec2 kNowhere{600, 700};  // no rule's box: a release there only puts back

// Keeps the order and the repeats of the named effects and drops the rest, so a test can state
// which of a few sounds came, and in what order, without listing the others heard meanwhile.
std::vector<std::string> only(const std::vector<std::string>& effects, std::initializer_list<const char*> keep) {
  std::vector<std::string> out;
  for (const auto& e : effects) {
    if (std::any_of(keep.begin(), keep.end(), [&](const char* k) { return e == k; })) out.push_back(e);
  }
  return out;
}

// Test names from the cases' own names.
const auto byName = [](const auto& param_info) {
  // Test names in gtest may hold only letters, digits and underscores, so the spaces have to go:
  // "9 next arrow" becomes 9_next_arrow. Other characters are left as they are, so case names keep
  // to letters, digits and spaces.
  std::string name = param_info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
};

}  // namespace

// ---- Move counts --------------------------------------------------------------------------------

struct MoveCount {
  const char* name;
  int step;
  int moves;  // the move event that finishes the step
  std::function<void(S&)> prepare;
  // A function, since the cases are built before any screen exists and a sprite's place can be
  // read only from the running test's own screen. The mask is a pointer to member for the same
  // reason.
  std::function<Vec2(S&)> place;  // where the hit node works
  engine::Sprite* S::*mask;
  int endOpacity;
  friend void PrintTo(const MoveCount& c, std::ostream* os) { *os << c.name; }
};

class SpaMoveCount : public SpaTest, public ::testing::WithParamInterface<MoveCount> {};

// Pins the exact move: with the sponge, 79 moves leave the tool in the hand and no burst, and the
// 80th does everything at once, from parking the tool to switching input off. No release takes
// part, so the step number is not checked here.
TEST_P(SpaMoveCount, FinishesOnItsMoveWithPraiseAndBurst) {
  const MoveCount& c = GetParam();
  c.prepare(*s);
  pickUp(c.step);
  const Vec2 finger = fingerFor(c.step, c.place(*s));
  moves(c.moves - 1, finger);
  EXPECT_EQ(s->tool_in_hand, c.step) << "one move short";
  EXPECT_EQ(s->burst, nullptr);
  const double t = driver.clock();
  moves(1, finger);
  EXPECT_EQ(s->tool_in_hand, spa::kNoTool);
  EXPECT_EQ((s->*c.mask)->opacity(), c.endOpacity);
  EXPECT_EQ(only(effectsSince(t), {row(c.step).praise, "Particle_sound.mp3"}),
            (std::vector<std::string>{row(c.step).praise, "Particle_sound.mp3"}));
  EXPECT_NE(s->burst, nullptr);
  EXPECT_EQ(tool(c.step)->position().y, -2000) << "parked";
  EXPECT_FALSE(engine::Director::instance().eventDispatcher().isEnabled());
}

// The sponge and the cream raise a mask from 0 to 255; the showers bring one down to 0, so it is
// first made full by hand, as pickUp goes straight to the step without playing those before. The
// first shower works at the mask's place, the later ones at a drop's.
INSTANTIATE_TEST_SUITE_P(
    Tools, SpaMoveCount,
    ::testing::Values(
        MoveCount{"sponge", 1, 80, [](S&) {}, [](S& s) { return s.soap_mask->position(); }, &S::soap_mask, 255},
        MoveCount{"first shower", 2, 69, [](S& s) { s.soap_mask->setOpacity(255); },
                  [](S& s) { return s.soap_mask->position(); }, &S::soap_mask, 0},
        MoveCount{"second shower", 11, 79, [](S& s) { s.yellow_mask->setOpacity(255); },
                  [](S& s) { return s.water_drop[1]->position(); }, &S::yellow_mask, 0},
        MoveCount{"third shower", 14, 79, [](S& s) { s.pink_mask->setOpacity(255); },
                  [](S& s) { return s.water_drop[1]->position(); }, &S::pink_mask, 0},
        MoveCount{"first cream", 10, 80, [](S&) {}, [](S& s) { return s.yellow_mask->position(); }, &S::yellow_mask,
                  255}),
    byName);

TEST_F(SpaTest, TheFirstShowerWashesTheDirtAwayAndRaisesEveryDrop) {
  s->soap_mask->setOpacity(255);
  pickUp(2);
  moves(69, fingerFor(2, s->soap_mask->position()));
  EXPECT_FALSE(s->dirty_mask->isVisible());
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(s->water_drop[k]->scaleX(), 1.0f) << k;
}

TEST_F(SpaTest, ALaterShowerCountsEveryDropItMeetsInOneMove) {
  s->yellow_mask->setOpacity(255);
  // Later showers work through the drops, which start at scale 0; these two get their full size so
  // that a place between them meets both.
  s->water_drop[4]->setScale(1.0f);
  s->water_drop[5]->setScale(1.0f);
  pickUp(11);
  // Drops 4 and 5 average to (497.8, 478.6). A move there takes 3 off the opacity for each of the
  // two, so 255 becomes 249.
  const Vec2 between = (s->water_drop[4]->position() + s->water_drop[5]->position()) * 0.5f;
  moves(1, fingerFor(11, between));
  EXPECT_EQ(s->yellow_mask->opacity(), 255 - 2 * 3);
  moves(1, fingerFor(11, s->yellow_mask->position() + Vec2{0, 200}));
  EXPECT_EQ(s->yellow_mask->opacity(), 255 - 2 * 3) << "over no drop place the mask stays";
}

// ---- What a move meets ---------------------------------------------------------------------------

TEST_F(SpaTest, AShrunkSpriteIsStillMetWhereItStood) {
  s->soap_mask->setOpacity(255);
  pickUp(2);
  moves(1, fingerFor(2, s->water_drop[1]->position()));
  driver.advance(0.2);
  EXPECT_EQ(s->water_drop[1]->scaleX(), 1.0f) << "a drop at scale 0 met at its place grows";
  driver.touchUp(kNowhere);

  pickUp(6);
  moves(1, fingerFor(6, s->plucker_hair[8]->position()));
  ASSERT_EQ(s->plucker_hair[8]->scaleX(), 0.0f);
  const std::size_t stops = driver.count("audio: stop-effects");
  moves(2, fingerFor(6, s->plucker_hair[8]->position()));
  // The first move's cry plus the two over the empty place make 3; stops was read after the first,
  // so only 2 more are due there.
  EXPECT_EQ(driver.count("audio: effect ohono.mp3 loop=0"), 3u) << "a plucked hair's place still cries out";
  EXPECT_EQ(driver.count("audio: stop-effects"), stops + 2);
}

struct OnePerMove {
  const char* name;
  int step;
  std::function<std::vector<engine::Sprite*>(S&)> sprites;  // in the order the rule tries them
};

class SpaOnePerMove : public SpaTest, public ::testing::WithParamInterface<OnePerMove> {};

TEST_P(SpaOnePerMove, WorksOnTheFirstSpriteItMeetsOnly) {
  const OnePerMove& c = GetParam();
  pickUp(c.step);
  // A tip that covers every one of them at once.
  hitter(c.step)->setScale(40.0f);
  // Every sprite is now in reach on each of the 3 moves, yet the rule must stop at the first. Each
  // move adds one running action to that sprite, and earlier ones are not stopped, hence 3 and 0.
  moves(3, {384, 600});
  const auto sprites = c.sprites(*s);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i]->numberOfRunningActions(), i == 0 ? 3u : 0u) << c.name << " " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, SpaOnePerMove,
                         ::testing::Values(OnePerMove{"eye tool", 4,
                                                      [](S& s) {
                                                        return std::vector<engine::Sprite*>{s.eye_sujan_left,
                                                                                            s.eye_sujan_right};
                                                      }},
                                           OnePerMove{"pimple remover", 5, [](S& s) {
                                                        return std::vector<engine::Sprite*>(s.pimple.begin() + 1,
                                                                                            s.pimple.end());
                                                      }}));

TEST_F(SpaTest, MovingWithoutTheCurrentStepsToolChangesNothing) {
  driver.touchDown(kNowhere);
  moves(100, s->soap_mask->position());
  EXPECT_EQ(s->soap_mask->opacity(), 0);
  EXPECT_TRUE(driver.lines("audio").empty());
}

// ---- The plucker and the steamer -----------------------------------------------------------------

TEST_F(SpaTest, ThePluckerMovesOnAtOnceWithoutABurst) {
  pickUp(6);
  // Five moves over one hair would pile up five actions if each started its own; the plucker's
  // animation has to be held to a single one, unlike the actions counted for the eye tool and the
  // pimple remover.
  moves(5, fingerFor(6, s->plucker_hair[1]->position()));
  EXPECT_EQ(s->plucker->numberOfRunningActions(), 1u) << "one snapping animation at a time";
  EXPECT_NE(s->pluck_burst, nullptr);
  // The hairs stand closer than the plucker's tip is wide: the rest go by hand, all but the last.
  for (int k = 2; k <= 7; ++k) s->plucker_hair[k]->setScale(0.0f);
  const double t = driver.clock();
  // The last hair's own move ends the step: it advances to 7 with no release, the tool is parked 5
  // points left of where it started, and the icon stands 15 below its home. The praise plays
  // without Particle_sound.mp3, in keeping with the missing burst.
  moves(1, fingerFor(6, s->plucker_hair[8]->position()));
  EXPECT_EQ(s->tool_step, 7);
  EXPECT_EQ(s->tool_in_hand, spa::kNoTool);
  EXPECT_EQ(s->plucker->numberOfRunningActions(), 0u);
  EXPECT_EQ(s->plucker->position(), Vec2(660.53717f, -2000));
  EXPECT_EQ(icon(6)->position(), Vec2(1433, 167.549347f));
  EXPECT_EQ(only(effectsSince(t), {"ohono.mp3", "ohwow.mp3", "Particle_sound.mp3"}),
            (std::vector<std::string>{"ohono.mp3", "ohwow.mp3"}));
  driver.touchUp(kNowhere);  // lost: input is off
  // Just over the second for which input is off, so the tap is heard. That tap runs the steamer's
  // row, which raises the icon by 10 and brings the steamer from x 665.5 to 190.9.
  driver.advance(1.05);
  driver.tap(kNowhere);
  EXPECT_EQ(icon(7)->position(), Vec2(1716, 258.416504f)) << "the steamer's icon rises before it was used";
  EXPECT_EQ(s->steamer->position(), Vec2(190.948761f, -2000));
}

TEST_F(SpaTest, TheSteamerEndsItsStep2Point3SecondsAfterItsFirstMoveHoweverLongItGoesOn) {
  pickUp(7);
  const double first = driver.clock();
  double ended = 0;
  // Moves go on each frame for 4 seconds, well past the 2.3. If a later move started the wait
  // again, ended would stay 0 and the check would fail.
  while (driver.clock() < first + 4.0) {
    driver.touchMove({384, 500});
    driver.frame();
    if (ended == 0 && s->tool_step == 8) ended = driver.clock();
  }
  EXPECT_NEAR(ended, first + 2.3, 1.0 / 60.0 + 1e-9);
  EXPECT_EQ(s->tool_in_hand, spa::kNoTool);
  EXPECT_EQ(icon(7)->position(), Vec2(1716, 248.416504f));
  EXPECT_EQ(s->steam->position(), Vec2(170.948761f, -2000));
}

TEST_F(SpaTest, TheSteamedDropsAreGoneThreeSecondsAfterTheLastMove) {
  pickUp(7);
  for (int i = 0; i < 30; ++i) {
    driver.touchMove({384, 500});
    driver.frame();
  }
  driver.touchMove({384, 500});
  driver.touchUp({384, 500});
  EXPECT_EQ(s->tool_in_hand, 7) << "the steamer stays held after a release";
  // 179 frames at 60 a second are 2.98 seconds, when drop 5 is still there; the 180th makes 3.
  // Unlike the step's own 2.3 seconds, this time counts from the last move, not the first.
  driver.frames(179);
  EXPECT_GT(s->water_drop[5]->scaleX(), 0.0f);
  driver.frame();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(s->water_drop[k]->scaleX(), 0.0f) << k;
}

// ---- Touch-up -----------------------------------------------------------------------------------

TEST_F(SpaTest, AReleaseBeforeTheGoalPutsTheToolBackAndStays) {
  pickUp(1);
  moves(10, s->soap_mask->position());
  driver.touchUp(kNowhere);
  EXPECT_EQ(s->tool_step, 1);
  EXPECT_EQ(s->tool_in_hand, spa::kNoTool);
  EXPECT_EQ(s->sponge->position(), Vec2(154.376724f, -2000));
  EXPECT_EQ(icon(1)->position(), Vec2(154.376724f, 248.416504f)) << "4 points left of its home";
  EXPECT_FALSE(s->close_eye->isVisible());
  // Each heard release logs its place under the next number: the first goes to water_drop[1], the
  // second to water_drop[2]. Places are printed with six decimals.
  EXPECT_TRUE(driver.saw("log: water_drop[1]->setPosition(Vec2(visibleSize.width/768*600.000000,"
                         "visibleSize.height/1024*700.000000));"));
  driver.tap({10, 20});
  EXPECT_TRUE(driver.saw("log: water_drop[2]->setPosition(Vec2(visibleSize.width/768*10.000000,"
                         "visibleSize.height/1024*20.000000));"));
}

TEST_F(SpaTest, AFinishsLostReleaseAdvancesAtTheNextOne) {
  pickUp(1);
  moves(80, s->soap_mask->position());
  driver.touchUp(kNowhere);
  // Input is off after the 80th move, so this release is not heard at all: log_index stays 1 as
  // well. The foam keeps its opacity of 255, and that, not a held tool, lets the next tap advance
  // the step.
  EXPECT_EQ(s->tool_step, 1) << "the release came during the lock";
  EXPECT_EQ(s->log_index, 1);
  driver.advance(1.05);
  const double t = driver.clock();
  driver.tap(kNowhere);
  EXPECT_EQ(s->tool_step, 2);
  const auto audio = since(t, "audio:");
  ASSERT_GE(audio.size(), 2u);
  EXPECT_EQ(audio[audio.size() - 2], "audio: effect ohwow.mp3 loop=0");
  EXPECT_EQ(audio.back(), "audio: stop-effects") << "the next row cuts the praise off at once";
}

struct Cascade {
  const char* name;
  int from;
  // Sets the sprites as the finished step would leave them. Empty for the towel steps 3, 12 and
  // 15, whose goal a fresh screen already meets, with its drops at scale 0.
  std::function<void(S&)> meetGoal;
  std::function<void(SpaTest&, S&)> check;  // what the next step's row did in the same pass
  friend void PrintTo(const Cascade& c, std::ostream* os) { *os << c.name; }
};

class SpaCascade : public SpaTest, public ::testing::WithParamInterface<Cascade> {};

// The tap finds the goal met, advances, and goes on to the next step's row in the same pass. It
// stops after one advance, because the next goal is not met yet: tool_step has to be from + 1, not
// more.
TEST_P(SpaCascade, TheNextStepsRowRunsInTheSamePass) {
  const Cascade& c = GetParam();
  s->tool_step = c.from;
  c.meetGoal(*s);
  driver.tap(kNowhere);
  EXPECT_EQ(s->tool_step, c.from + 1);
  c.check(*this, *s);
}

namespace {
void marks(S& s, float k) {
  s.eye_sujan_left->setScale(k);
  s.eye_sujan_right->setScale(k);
}
void allPimples(S& s, float k) {
  for (int i = 1; i <= 6; ++i) s.pimple[i]->setScale(k);
}
// At scale 1 the drops meet the first shower's goal and at the same time keep the towel's step
// after it unfinished, so the cascade from 2 ends at 3.
void drops(S& s, float k) {
  for (int i = 1; i <= 5; ++i) s.water_drop[i]->setScale(k);
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Advances, SpaCascade,
    ::testing::Values(
        Cascade{"1 to 2", 1, [](S& s) { s.soap_mask->setOpacity(255); },
                [](SpaTest& game, S& s) {
                  EXPECT_EQ(s.tool_icons[1]->position(), Vec2(414.948761f, 199.496857f));
                  EXPECT_EQ(game.driver.lines("audio").back(), "audio: stop-effects");
                }},
        Cascade{"2 to 3", 2, [](S& s) { drops(s, 1.0f); },
                [](SpaTest& game, S& s) {
                  EXPECT_EQ(s.tool_icons[2]->position(), Vec2(665.53717f, 185.519821f));
                  EXPECT_TRUE(game.driver.saw("audio: effect cool.mp3 loop=0"));
                  EXPECT_EQ(game.driver.lines("audio").back(), "audio: stop-effects");
                }},
        Cascade{"3 to 4", 3, [](S&) {},
                [](SpaTest&, S& s) { EXPECT_EQ(s.tool_icons[3]->position(), Vec2(922, 167.549347f)); }},
        Cascade{"4 to 5", 4, [](S& s) { marks(s, 0); },
                [](SpaTest&, S& s) { EXPECT_EQ(s.tool_icons[4]->position(), Vec2(1182, 167.549347f)); }},
        Cascade{"5 to 6", 5, [](S& s) { allPimples(s, 0); },
                [](SpaTest&, S& s) { EXPECT_EQ(s.tool_icons[5]->position(), Vec2(1433, 167.549347f)); }},
        Cascade{"10 to 11", 10, [](S& s) { s.yellow_mask->setOpacity(255); },
                [](SpaTest&, S& s) {
                  EXPECT_EQ(s.shower_2->position(), Vec2(414.948761f, -2000));
                  EXPECT_EQ(s.shower_2_marker->position(), Vec2(414.948761f, -2000)) << "no longer at x 4140";
                  EXPECT_EQ(s.spray_2->position(), Vec2(414.948761f, -2000));
                  EXPECT_EQ(s.tool_icons[9]->position(), Vec2(2714, 190.496857f));
                }},
        Cascade{"11 to 12", 11, [](S& s) { s.water_drop[1]->setScale(1.0f); },
                [](SpaTest&, S& s) { EXPECT_EQ(s.towel_2->position(), Vec2(665.53717f, -2000)); }},
        Cascade{"12 to 13", 12, [](S&) {},
                [](SpaTest&, S& s) {
                  EXPECT_EQ(s.cream_2_stick->position(), Vec2(154.376724f, -2000));
                  EXPECT_EQ(s.cream_2_marker->position(), Vec2(154.376724f, -2200));
                }},
        Cascade{"13 to 14", 13, [](S& s) { s.pink_mask->setOpacity(255); },
                [](SpaTest&, S& s) { EXPECT_EQ(s.shower_3->position(), Vec2(414.948761f, -2000)); }},
        Cascade{"14 to 15", 14, [](S& s) { s.water_drop[1]->setScale(1.0f); },
                [](SpaTest&, S& s) {
                  EXPECT_EQ(s.towel_3->position(), Vec2(665.53717f, -2000));
                  EXPECT_TRUE(s.close_eye->isVisible());
                }},
        Cascade{"15 to 16", 15, [](S&) {},
                [](SpaTest&, S& s) {
                  EXPECT_EQ(s.powder_tool->position(), Vec2(190.948761f, -2000)) << "on the steamer's spot";
                  EXPECT_TRUE(s.close_eye->isVisible());
                }}),
    byName);

TEST_F(SpaTest, ThePowderStepEndsAtTheNextArrowsPressWithoutThePowder) {
  // Needed for the trigger: only once step 7's row has run does the steamer stand at (190.948761,
  // -2000), the spot where the powder tool is later put. On a fresh screen it stands at x 665.5.
  s->tool_step = 7;
  driver.tap(kNowhere);  // parks the steamer on its spot
  pageTo(4);
  s->tool_step = 15;
  drops(*s, 0);
  driver.tap(kNowhere);
  ASSERT_EQ(s->tool_step, 16);
  // The powder tool now lies on the steamer's spot, and that is what ends step 16 at the next
  // press; the arrow is just where the finger happens to land, though its own page turn to 5 still
  // happens.
  driver.tap(centre(s->strip_next_button));
  EXPECT_EQ(s->tool_step, 17) << "at once";
  EXPECT_EQ(s->strip_page, 5);
  const double t = driver.clock();
  driver.advance(2.0);
  EXPECT_EQ(only(effectsSince(t), {"ohwow.mp3", "Particle_sound.mp3"}),
            (std::vector<std::string>{"ohwow.mp3", "Particle_sound.mp3"}));
  EXPECT_EQ(icon(16)->position(), Vec2(4040, 240.416504f));
}

TEST_F(SpaTest, ThePowderToolInTheHandHoldsTheTriggerBackUntilItIsPutBack) {
  s->tool_step = 7;
  driver.tap(kNowhere);
  pageTo(5);
  s->tool_step = 16;
  s->powder_tool->setPosition(s->steamer->position());
  // The press picks the tool up, which takes it off the spot, so the step holds. The release puts
  // it back there, and the next press, with no release needed, ends the step.
  driver.touchDown(centre(icon(16)));
  EXPECT_EQ(s->tool_step, 16) << "picked up: off the spot";
  driver.touchMove({384, 500});
  EXPECT_FALSE(s->close_eye->isVisible());
  driver.touchUp({384, 500});
  driver.touchDown(kNowhere);
  EXPECT_EQ(s->tool_step, 17);
}

struct Release {
  const char* name;
  int step;
  int page;
  std::function<Vec2(S&)> where;
  friend void PrintTo(const Release& r, std::ostream* os) { *os << r.name; }
};

class SpaEveryRelease : public SpaTest, public ::testing::WithParamInterface<Release> {};

// Step 9 plays its cheer on any release and sends a held slice away; step 17 celebrates.
TEST_P(SpaEveryRelease, CheersWhereverTheFingerWas) {
  const Release& r = GetParam();
  pageTo(r.page);
  s->tool_step = r.step;
  s->tool_in_hand = r.step;
  const Vec2 at = r.where(*s);
  const double t = driver.clock();
  if (s->level_button->boundingBox().containsPoint(at)) {
    // Pressed, the level button leaves the screen at once; this finger went down elsewhere and
    // is lifted over it.
    driver.touchDown(kNowhere);
    driver.touchMove(at);
  } else {
    driver.touchDown(at);
  }
  if (!engine::Director::instance().eventDispatcher().isEnabled()) {
    // An arrow's slide keeps input off for a second: only a finger held longer is heard lifting.
    driver.advance(1.05);
  }
  driver.touchUp(at);
  const auto cheers = only(effectsSince(t), {"ohwow.mp3", "Particle_sound.mp3"});
  // Step 9 has praise without the burst's sound, and its slice goes to (2000, 2000), outside the
  // 768 x 1024 canvas. Step 17 has both sounds, a burst at the canvas centre and its icon 10
  // points above home.
  if (r.step == 9) {
    EXPECT_EQ(cheers, std::vector<std::string>{"ohwow.mp3"});
    EXPECT_EQ(s->slice_2->position(), Vec2(2000, 2000));
    EXPECT_EQ(s->tool_in_hand, spa::kNoTool);
  } else {
    EXPECT_EQ(cheers, (std::vector<std::string>{"ohwow.mp3", "Particle_sound.mp3"}));
    EXPECT_EQ(icon(17)->position(), Vec2(4410, 220.416504f));
    EXPECT_NE(s->burst, nullptr);
    EXPECT_EQ(s->burst->position(), Vec2(384, 512));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SpaEveryRelease,
    ::testing::Values(Release{"9 next arrow", 9, 2, [](S& s) { return testsupport::GameTest::centre(s.strip_next_button); }},
                      Release{"9 level button", 9, 2, [](S& s) { return testsupport::GameTest::centre(s.level_button); }},
                      Release{"9 empty", 9, 2, [](S&) { return kNowhere; }},
                      Release{"17 next arrow", 17, 4, [](S& s) { return testsupport::GameTest::centre(s.strip_next_button); }},
                      Release{"17 back arrow", 17, 5, [](S& s) { return testsupport::GameTest::centre(s.strip_back_button); }},
                      Release{"17 level button", 17, 5, [](S& s) { return testsupport::GameTest::centre(s.level_button); }},
                      Release{"17 empty", 17, 5, [](S&) { return kNowhere; }}),
    byName);

TEST_F(SpaTest, LeavingDuringAPendingCompletionDropsItAndTheNextVisitStartsAfresh) {
  pickUp(7);
  moves(1, {384, 500});
  // 1 second into the steamer's 2.3, so the completion is still waiting when the screen is left;
  // the 3 seconds after that would have brought it.
  driver.advance(1.0);
  driver.keyRelease(engine::KeyCode::Back);
  const double left = driver.clock();
  driver.advance(3.0);
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen immediate"});
  EXPECT_TRUE(only(effectsSince(left), {"ohwow.mp3"}).empty()) << "the steamer's completion never came";
  // The old pointer belongs to the screen that was left, so s is set to the new one before
  // anything is read.
  s = open<spa_screen_playarea>();
  EXPECT_EQ(s->tool_step, 1);
  EXPECT_EQ(s->log_index, 1);
  EXPECT_EQ(s->soap_mask->opacity(), 0);
}
