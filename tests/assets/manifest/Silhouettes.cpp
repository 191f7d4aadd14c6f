// Pictures a player looks at closely: the girl has no see-through holes inside her outline, and
// the pictures that stand free in a scene are whole, with nothing cut off straight at an edge.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Manifest.hpp"
#include "Pixels.hpp"

namespace {

using assettest::loadPixels;
using assettest::Pixels;

// Below this alpha a pixel shows what lies behind it.
constexpr int kSeeThrough = 16;

struct Hole {
  int pixels = 0;
  int x = 0, y = 0;  // one of its pixels
};

// The see-through pixels that cannot be reached from the picture's border through see-through
// pixels: the backdrop showing through the inside of the figure. The largest such region.
Hole largestHole(const Pixels& p) {
  std::vector<char> outside(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + x; };
  auto clear = [&](int x, int y) { return p.alpha(x, y) < kSeeThrough; };
  std::vector<std::pair<int, int>> stack;
  auto flood = [&](int x, int y) {
    int count = 0;
    stack.assign(1, {x, y});
    outside[index(x, y)] = 1;
    while (!stack.empty()) {
      const auto [cx, cy] = stack.back();
      stack.pop_back();
      ++count;
      const std::pair<int, int> next[] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
      for (const auto& [nx, ny] : next) {
        if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height || outside[index(nx, ny)] || !clear(nx, ny)) continue;
        outside[index(nx, ny)] = 1;
        stack.push_back({nx, ny});
      }
    }
    return count;
  };
  for (int x = 0; x < p.width; ++x) {
    for (int y : {0, p.height - 1}) {
      if (clear(x, y) && !outside[index(x, y)]) flood(x, y);
    }
  }
  for (int y = 0; y < p.height; ++y) {
    for (int x : {0, p.width - 1}) {
      if (clear(x, y) && !outside[index(x, y)]) flood(x, y);
    }
  }
  Hole largest;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!clear(x, y) || outside[index(x, y)]) continue;
      const int size = flood(x, y);
      if (size > largest.pixels) largest = {size, x, y};
    }
  }
  return largest;
}

// The girl as the spa and the makeup show her and as the dress-up shows her: one closed figure
// each, standing with her legs together. (The loading screen's walker is left out: in mid-stride
// her legs rightly enclose the backdrop between them.)
const std::string kGirlPictures[] = {"character.png", "full_body.png"};

class GirlPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(GirlPicture, HasNoSeeThroughHoleInsideHerOutline) {
  const Pixels p = loadPixels(GetParam());
  ASSERT_TRUE(p.valid()) << GetParam();
  const Hole hole = largestHole(p);
  EXPECT_EQ(hole.pixels, 0) << GetParam() << ": " << hole.pixels << " see-through pixels enclosed, one at (" << hole.x
                            << ", " << hole.y << ") from the top left";
}

std::string pictureName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.find('.'));
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Girl, GirlPicture, ::testing::ValuesIn(kGirlPictures), pictureName);

// Sprites that stand free in their scene, so their whole drawing lies inside the picture: the
// loading sign with its ribbon tails, the birds and walkers, the title and the front screens'
// buttons, and the dress-up girl, whose hands the narrow picture leaves little room to either side.
// (Backdrops, trees standing on their bottom row and the item tiles are left out.)
std::vector<std::string> freeStandingPictures() {
  std::vector<std::string> names{"title.png", "play-button.png", "video_ads.png", "home_button.png",
                                 "setting.png", "level_screen_button.png", "full_body.png"};
  for (const char* pattern : {"Loading-%d.png", "Bird-%d.png"}) {
    for (auto& frame : assetgen::numbered(pattern, 1, 4)) names.push_back(std::move(frame));
  }
  for (const char* pattern : {"boy%d.png", "girl%d.png"}) {
    for (auto& frame : assetgen::numbered(pattern, 1, 10)) names.push_back(std::move(frame));
  }
  return names;
}

class FreeStandingPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(FreeStandingPicture, IsNotCutOffAtAnyEdge) {
  const Pixels p = loadPixels(GetParam());
  ASSERT_TRUE(p.valid()) << GetParam();
  auto strongest = [&](int x0, int y0, int dx, int dy, int n) {
    int most = 0;
    for (int i = 0; i < n; ++i) most = std::max(most, static_cast<int>(p.alpha(x0 + i * dx, y0 + i * dy)));
    return most;
  };
  // A faint shadow may reach the edge; a drawn part may not.
  constexpr int kDrawn = 64;
  EXPECT_LT(strongest(0, 0, 1, 0, p.width), kDrawn) << GetParam() << ": top";
  EXPECT_LT(strongest(0, p.height - 1, 1, 0, p.width), kDrawn) << GetParam() << ": bottom";
  EXPECT_LT(strongest(0, 0, 0, 1, p.height), kDrawn) << GetParam() << ": left";
  EXPECT_LT(strongest(p.width - 1, 0, 0, 1, p.height), kDrawn) << GetParam() << ": right";
}

INSTANTIATE_TEST_SUITE_P(FrontScreens, FreeStandingPicture, ::testing::ValuesIn(freeStandingPictures()),
                         pictureName);

}  // namespace
