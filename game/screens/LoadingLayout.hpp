// The loading screen as data: its thirteen sprites in creation order (all at z 0, so later ones
// are drawn on top), where each moving one goes, and the frame loops of the flapping, walking and
// loading pictures.
//
// Plain rows with no engine types: the screen builds itself from them and the art generator reads
// them to place what it draws around them. Units: design points of the 768 x 1024 canvas (y up),
// seconds for durations.
#pragma once

#include <array>

#include "game/common/NodeTable.hpp"

namespace loading_layout {

using layout::NodeRow;
using layout::Point;

inline constexpr Point kFoot{0.5f, 0.0f};

inline constexpr NodeRow kBackground{"background", "Loading_Background.png", {384, 512}};

// A cloud drifts to x `to_x` at its own height, jumps back unseen to its start and shows again.
struct Drift {
  NodeRow row;
  float to_x;
};
inline constexpr double kDriftSeconds = 12.0;
inline constexpr std::array<Drift, 3> kClouds{{
    {{"cloud_1", "Cloud-1.png", {1000, 680}}, -200},
    {{"cloud_2", "Cloud-2.png", {-384, 830}}, 850},
    {{"cloud_3", "Cloud-3.png", {1000, 950}}, -200},
}};

// A tree stands on its foot and rocks to `first` degrees, then to `second`, a second each.
struct Rock {
  NodeRow row;
  float first;
  float second;
};
inline constexpr std::array<Rock, 3> kTrees{{
    {{"tree_1", "Tree-1.png", {252.216034f, 208.498505f}, {1, 1}, 0, layout::Start::Shown, kFoot}, -2, 2},
    {{"tree_2", "Tree-2.png", {396.978241f, 235.454239f}, {1, 1}, 0, layout::Start::Shown, kFoot}, 2, -2},
    {{"tree_3", "Tree-3.png", {528.761841f, 233.45752f}, {1, 1}, 0, layout::Start::Shown, kFoot}, -2, 2},
}};

// A bird flies to `to`, jumps back unseen to `back` and shows again. Each return point is the
// start x of another bird at height 650, so after their first flight the three cycle through
// each other's start points.
struct Flight {
  NodeRow row;
  Point to;
  double seconds;
  Point back;
};
inline constexpr std::array<Flight, 3> kBirds{{
    {{"bird_a", "Bird-1.png", {-30, 650.772095f}}, {770, 940}, 5.0, {-210, 650}},
    {{"bird_b", "Bird-1.png", {-120, 700.772095f}}, {770, 740}, 5.5, {-30, 650}},
    {{"bird_c", "Bird-1.png", {-210, 500.772095f}}, {770, 840}, 6.0, {-120, 650}},
}};

// Starts at scale 0, waits, then grows to full size.
inline constexpr NodeRow kLoadingSign{"loading_sign", "Loading-1.png", {384, 480}, {0, 0}};
inline constexpr double kSignWait = 3.0;
inline constexpr double kSignGrowth = 3.0;

// A walker waits, then walks in to `to`, once.
struct Walk {
  NodeRow row;
  double wait;
  double seconds;
  Point to;
};
inline constexpr Walk kBoy{{"boy", "boy1.png", {800, 175.552643f}}, 0.0, 2.0, {642.574829f, 175.552643f}};
inline constexpr Walk kGirl{{"girl", "girl1.png", {-200, 175.552643f}}, 2.0, 2.0, {135.414459f, 175.552643f}};

// Whole pictures shown one after another, the loop repeated for as long as the screen runs:
// pattern numbered from 1 to frames.
struct FrameLoop {
  const char* pattern;
  int frames;
  double delay;  // seconds per frame
};
inline constexpr FrameLoop kFlap{"Bird-%d.png", 5, 0.2};
inline constexpr FrameLoop kLoading{"Loading-%d.png", 4, 0.5};
inline constexpr FrameLoop kBoyWalk{"boy%d.png", 10, 0.5};
inline constexpr FrameLoop kGirlWalk{"girl%d.png", 10, 0.5};

}  // namespace loading_layout
