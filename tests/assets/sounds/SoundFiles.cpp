// Every sound the game plays decodes through SDL_mixer, sounds, stays below full scale, is as loud
// as the others, has a sensible length; the looping ones join their end to their start.
#include "DecodedSound.hpp"

#include "sound/Loudness.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include "support/TestFolders.hpp"

namespace quillaby::test {
namespace {

enum class Kind { Effect, Cheer, ToolLoop, Jingle, Music };

struct SoundCase {
  const char* file;
  Kind kind;
  double loopSeconds;  // designed length of a loop, 0 for the others
};

constexpr SoundCase kSounds[] = {
    {"click.mp3", Kind::Effect, 0},           {"tap_sound.mp3", Kind::Effect, 0},
    {"done.mp3", Kind::Effect, 0},            {"play_btn.mp3", Kind::Effect, 0},
    {"texture_change.mp3", Kind::Effect, 0},  {"Particle_sound.mp3", Kind::Effect, 0},
    {"camera_Click.wav", Kind::Effect, 0},    {"pretty.mp3", Kind::Cheer, 0},
    {"ohwow.mp3", Kind::Cheer, 0},            {"Perfect.mp3", Kind::Cheer, 0},
    {"cool.mp3", Kind::Cheer, 0},             {"nice1.mp3", Kind::Cheer, 0},
    {"ohono.mp3", Kind::Cheer, 0},            {"Cream_playing.mp3", Kind::ToolLoop, 2.4},
    {"shower.mp3", Kind::ToolLoop, 3.0},      {"towel_playing.mp3", Kind::ToolLoop, 2.4},
    {"steam_playing.mp3", Kind::ToolLoop, 3.0}, {"prom night title.mp3", Kind::Jingle, 0},
    {"prom_bg.mp3", Kind::Music, 96.0},
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }

std::string pathOf(const char* file) { return (testsupport::assetFolder() / file).string(); }

std::string caseName(const testing::TestParamInfo<SoundCase>& info) {
  std::string name;
  for (const char* c = info.param.file; *c != '\0'; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

class SoundFile : public testing::TestWithParam<SoundCase> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(decodeWithMixer(pathOf(GetParam().file), sound_, error)) << GetParam().file << ": " << error;
    interleaved_.reserve(sound_.left.size() * 2);
    for (std::size_t i = 0; i < sound_.left.size(); ++i) {
      interleaved_.push_back(sound_.left[i]);
      interleaved_.push_back(sound_.right[i]);
    }
  }
  double loudness() const { return assetgen::sound::gatedLoudnessDb(interleaved_.data(), sound_.left.size(), 2); }

  DecodedSound sound_;
  std::vector<float> interleaved_;
};

TEST_P(SoundFile, HasALengthFitForItsUse) {
  const double seconds = sound_.seconds();
  switch (GetParam().kind) {
    case Kind::Effect: EXPECT_GT(seconds, 0.05); EXPECT_LT(seconds, 1.5); break;
    case Kind::Cheer: EXPECT_GT(seconds, 0.3); EXPECT_LT(seconds, 2.0); break;
    case Kind::Jingle: EXPECT_GE(seconds, 2.0); EXPECT_LE(seconds, 4.0); break;
    case Kind::ToolLoop: EXPECT_GT(seconds, 1.5); EXPECT_LT(seconds, 5.0); break;
    // Long enough that a child dressing up for a few minutes does not hear it come round often.
    case Kind::Music: EXPECT_GE(seconds, 90.0); break;
  }
}

TEST_P(SoundFile, IsAudible) {
  EXPECT_GT(loudness(), -30.0);
  EXPECT_GT(assetgen::sound::peakOf(interleaved_.data(), interleaved_.size()), 0.1);
}

TEST_P(SoundFile, StaysBelowFullScale) {
  EXPECT_LT(assetgen::sound::peakOf(interleaved_.data(), interleaved_.size()), 0.98);
}

TEST_P(SoundFile, IsAsLoudAsTheOthers) {
  EXPECT_NEAR(loudness(), assetgen::sound::kTargetLoudnessDb, 1.0);
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundFile, testing::ValuesIn(kSounds), caseName);

// The loops: what the game loops is exactly what the decoder returns, so the decoded length must
// be the designed one (no encoder delay or padding left in), and the last samples must lead into
// the first as smoothly as any other stretch of the loop.
class LoopJoin : public SoundFile {};

constexpr long kJoinHalfWindow = 256;

TEST_P(LoopJoin, DecodesToExactlyOnePeriod) {
  EXPECT_EQ(static_cast<long>(sound_.mono.size()), std::lround(GetParam().loopSeconds * 44100.0));
}

TEST_P(LoopJoin, JoinIsNoRougherThanTheLoopItself) {
  if (GetParam().kind == Kind::Music) {
    // Beats are rough by nature: the join may not be rougher than the roughest 1 % of the song.
    EXPECT_LT(joinRoughnessAgainstPercentile(sound_.mono, kJoinHalfWindow, 0.99), 1.5);
  } else {
    EXPECT_LT(joinRoughnessRatio(sound_.mono, kJoinHalfWindow), 2.0);
  }
}

TEST_P(LoopJoin, LevelCarriesAcrossTheJoin) {
  const bool music = GetParam().kind == Kind::Music;
  const long window = music ? 44100 : 882;
  const double before = rmsDb(sound_.mono, -window, 0);
  const double after = rmsDb(sound_.mono, 0, window);
  EXPECT_NEAR(before, after, 3.0);
  // Neither end fades out or holds the encoder's silence.
  const double overall = rmsDb(sound_.mono, 0, static_cast<long>(sound_.mono.size()));
  EXPECT_GT(before, overall - 10.0);
  EXPECT_GT(after, overall - 10.0);
}

// The music is tones and quiet passages, where a tick is heard. Above the encoder's low-pass
// (17 kHz at its bit rate) its join holds no more than the coding noise's own seam, far under the
// music, where an encoding of each end against silence rang 42 dB under it. (The tool loops are
// noise, which masks that seam.)
TEST(MusicLoop, JoinHoldsNoTickAboveTheEncodersBand) {
  DecodedSound music;
  std::string error;
  ASSERT_TRUE(decodeWithMixer(pathOf("prom_bg.mp3"), music, error)) << error;
  const double loudness = rmsDb(music.mono, 0, static_cast<long>(music.mono.size()));
  EXPECT_LT(highBandPeakDb(music.mono, 0, 64, 19500.0) - loudness, -55.0) << "the tick, against the music's level";
}

std::vector<SoundCase> loops() {
  std::vector<SoundCase> out;
  for (const SoundCase& c : kSounds)
    if (c.loopSeconds > 0) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(LoopingSounds, LoopJoin, testing::ValuesIn(loops()), caseName);

// The sounds that last (all but the short effects, a click's knock being one-sided by nature) hold
// no constant offset from zero, which is no sound, only headroom lost.
class LastingSound : public SoundFile {};

TEST_P(LastingSound, IsCentredOnZero) {
  double sum = 0.0;
  for (float x : sound_.mono) sum += x;
  EXPECT_LT(std::fabs(sum / static_cast<double>(sound_.mono.size())), 0.001);
}

std::vector<SoundCase> lasting() {
  std::vector<SoundCase> out;
  for (const SoundCase& c : kSounds)
    if (c.kind != Kind::Effect) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(LastingSounds, LastingSound, testing::ValuesIn(lasting()), caseName);

// The join measure itself: a tone of whole periods joins smoothly, the same tone cut mid-period
// clicks, and the measure tells them apart by a wide margin.
std::vector<float> tone(double periods, long frames) {
  std::vector<float> x(static_cast<std::size_t>(frames));
  for (long i = 0; i < frames; ++i)
    x[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * periods * i / frames));
  return x;
}

TEST(JoinMeasure, TellsAWholePeriodLoopFromACutOne) {
  EXPECT_LT(joinRoughnessRatio(tone(200.0, 44100), kJoinHalfWindow), 1.2);
  EXPECT_GT(joinRoughnessRatio(tone(200.37, 44100), kJoinHalfWindow), 3.0);
}

TEST(JoinMeasure, FindsTheClickOfALoopCutShort) {
  DecodedSound cream;
  std::string error;
  ASSERT_TRUE(decodeWithMixer(pathOf("Cream_playing.mp3"), cream, error)) << error;
  std::vector<float> cut(cream.mono.begin(), cream.mono.end() - static_cast<long>(cream.mono.size() / 3) - 37);
  EXPECT_GT(joinRoughnessRatio(cut, kJoinHalfWindow), 2.0);
}

}  // namespace
}  // namespace quillaby::test
