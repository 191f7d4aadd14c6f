// Properties of the pictures that the game's layout relies on: the sizes it never checks but
// builds on (a swapped texture keeps its first size, frames of an animation share one size),
// the trees it anchors at their bottom centre, the dimmer it stretches ten times and the phone
// frame the photo must show through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "Manifest.hpp"
#include "Pixels.hpp"
#include "support/CaseNames.hpp"

namespace {

using assettest::loadPixels;
using assettest::Pixels;

struct Family {
  const char* pattern;
  int count;
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.pattern << " x" << f.count; }

// A sprite whose texture the game swaps keeps the rectangle of its first picture, and an
// animation's frames are drawn in one rectangle: each family must share one canvas size.
const Family kSameSizeFamilies[] = {
    {"lens_use_%d.png", 9},       {"eye-lash-use_%d.png", 10}, {"eye_shadow_use_%d.png", 10},
    {"eye_brow_use_%d.png", 10},  {"lips_use_%d.png", 9},      {"eye_blush_use_%d.png", 10},
    {"flower_use_%d.png", 8},     {"hair_use_%d.png", 10},     {"dress_use_%d.png", 10},
    {"earing_use_%d.png", 10},    {"neckles_use_%d.png", 10},  {"shoes_use_%d.png", 10},
    {"Bird-%d.png", 5},           {"Loading-%d.png", 4},       {"boy%d.png", 10},
    {"girl%d.png", 10},           {"plucker_%d_use.png", 2},
};

class SameSizeFamily : public ::testing::TestWithParam<Family> {};

TEST_P(SameSizeFamily, SharesOneCanvasSize) {
  const auto names = assetgen::numbered(GetParam().pattern, 1, GetParam().count);
  const Pixels first = loadPixels(names.front());
  ASSERT_TRUE(first.valid()) << names.front();
  for (const auto& name : names) {
    const Pixels p = loadPixels(name);
    ASSERT_TRUE(p.valid()) << name;
    EXPECT_EQ(p.width, first.width) << name << " vs " << names.front();
    EXPECT_EQ(p.height, first.height) << name << " vs " << names.front();
  }
}

// Test names from the pattern: "eye-lash-use_%d.png" becomes eye_lash_use__png.
std::string familyName(const ::testing::TestParamInfo<Family>& info) {
  std::string name;
  for (const char* c = info.param.pattern; *c; ++c) {
    if (c[0] == '%' && c[1] == 'd') {
      ++c;
    } else {
      name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Families, SameSizeFamily, ::testing::ValuesIn(kSameSizeFamilies),
                         familyName);

// Frame animations must move: no two neighbouring frames may be the same picture.
const Family kAnimations[] = {{"Bird-%d.png", 5},  {"Loading-%d.png", 4}, {"boy%d.png", 10},
                              {"girl%d.png", 10},  {"plucker_%d_use.png", 2}};

class AnimationFrames : public ::testing::TestWithParam<Family> {};

TEST_P(AnimationFrames, DifferFromOneFrameToTheNext) {
  const auto names = assetgen::numbered(GetParam().pattern, 1, GetParam().count);
  for (std::size_t i = 1; i < names.size(); ++i) {
    const Pixels a = loadPixels(names[i - 1]), b = loadPixels(names[i]);
    ASSERT_TRUE(a.valid() && b.valid()) << names[i - 1] << ", " << names[i];
    EXPECT_NE(a.rgba, b.rgba) << names[i - 1] << " and " << names[i] << " are the same picture";
  }
}

INSTANTIATE_TEST_SUITE_P(Animations, AnimationFrames, ::testing::ValuesIn(kAnimations),
                         familyName);

// The loading screen anchors the trees at their bottom centre and rocks them about it, so each
// must stand on its canvas's bottom row with its foot in the middle.
class StandingTree : public ::testing::TestWithParam<const char*> {};

TEST_P(StandingTree, StandsOnTheBottomRowAroundTheCentre) {
  const Pixels p = loadPixels(GetParam());
  ASSERT_TRUE(p.valid());
  int lowest = -1;
  for (int y = p.height - 1; y >= 0 && lowest < 0; --y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.alpha(x, y) > 128) {
        lowest = y;
        break;
      }
    }
  }
  EXPECT_EQ(lowest, p.height - 1) << "the lowest opaque row must be the bottom row";
  int left = p.width, right = -1;
  for (int x = 0; x < p.width; ++x) {
    if (p.alpha(x, p.height - 1) > 128) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(right, left);
  EXPECT_NEAR((left + right) / 2.0, p.width / 2.0, p.width * 0.05) << "foot off the centre";
}

INSTANTIATE_TEST_SUITE_P(Trees, StandingTree,
                         ::testing::Values("Tree-1.png", "Tree-2.png", "Tree-3.png"), testsupport::NamedAfter<>{});

TEST(PopupDimmer, CoversTheCanvasOpaquelyAtTenTimesItsSize) {
  const Pixels p = loadPixels("black_bg.png");
  ASSERT_TRUE(p.valid());
  // Centred at (384, 512) at ten times its size.
  EXPECT_GE(p.width * 10 / 2, 384);
  EXPECT_GE(p.height * 10 / 2, 512);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) ASSERT_EQ(p.alpha(x, y), 255) << x << "," << y;
  }
}

// The popup shows the 768 x 1024 photo scaled 0.5 x 0.68 centred at (384, 540) under the phone
// frame scaled 0.55 centred at (384, 550). Canvas y grows upwards, image rows downwards.
TEST(PopupPhoneFrame, ShowsThePhotoThroughItsScreenAndFramesIt) {
  const Pixels phone = loadPixels("IPhone_6S_Rose_Gold.png");
  ASSERT_TRUE(phone.valid());
  constexpr double kPhoneScale = 0.55, kPhoneX = 384, kPhoneY = 550;
  constexpr double kPhotoHalfW = 768 * 0.5 / 2, kPhotoHalfH = 1024 * 0.68 / 2;
  constexpr double kPhotoX = 384, kPhotoY = 540;
  auto alphaAt = [&](double x, double y) -> int {
    const int ix = static_cast<int>(phone.width / 2.0 + (x - kPhoneX) / kPhoneScale);
    const int iy = static_cast<int>(phone.height / 2.0 - (y - kPhoneY) / kPhoneScale);
    if (ix < 0 || iy < 0 || ix >= phone.width || iy >= phone.height) return -1;
    return phone.alpha(ix, iy);
  };
  int covered = 0;
  for (double y = kPhotoY - kPhotoHalfH; y <= kPhotoY + kPhotoHalfH; y += 2) {
    for (double x = kPhotoX - kPhotoHalfW; x <= kPhotoX + kPhotoHalfW; x += 2) {
      const int a = alphaAt(x, y);
      if (a != 0) ++covered;
    }
  }
  EXPECT_EQ(covered, 0) << "points of the photo hidden by the frame or outside it";
  // Just outside the photo, on all four sides, the frame is there.
  const double margin = 10;
  EXPECT_EQ(alphaAt(kPhotoX - kPhotoHalfW - margin, kPhotoY), 255);
  EXPECT_EQ(alphaAt(kPhotoX + kPhotoHalfW + margin, kPhotoY), 255);
  EXPECT_EQ(alphaAt(kPhotoX, kPhotoY - kPhotoHalfH - margin), 255);
  EXPECT_EQ(alphaAt(kPhotoX, kPhotoY + kPhotoHalfH + margin), 255);
}

}  // namespace
