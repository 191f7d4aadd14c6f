// The level-selection screen as data: its six sprites in creation order (all at z 0), where the
// three views slide or rise to, where a chosen view comes to rest, and where the burst stands.
//
// Plain rows with no engine types: the screen builds itself from them and the art generator reads
// them to place what it draws around them. Design points of the 768 x 1024 canvas unless a value
// is raw; seconds for durations.
#pragma once

#include <array>

#include "game/common/NodeTable.hpp"

namespace level_layout {

using layout::NodeRow;
using layout::Point;

// The views hang from their top centre, so their rocking swings them like signs.
inline constexpr Point kHangingPoint{0.5f, 1.0f};

inline constexpr NodeRow kBackground{"background", "level_screen_bg.png", {384, 512}};

// A view slides (or rises) to `to` once and rocks between 5 and -5 degrees, `rock` seconds each way.
struct View {
  NodeRow row;
  Point to;
  double slide;
  double rock;
};
inline constexpr std::array<View, 3> kViews{{
    {{"spa_view", "spa_view.png", {-170, 868.414612f}, {0.8f, 0.8f}, 0, layout::Start::Shown, kHangingPoint},
     {170, 868.414612f},
     1.5,
     1.0},
    {{"makeup_view", "makeup_view.png", {2000, 868.414612f}, {0.8f, 0.8f}, 0, layout::Start::Shown, kHangingPoint},
     {570, 868.414612f},
     1.5,
     1.2},
    {{"dressup_view", "dressup_view.png", {367.027466f, -477.057434f}, {0.8f, 0.8f}, 0, layout::Start::Shown,
      kHangingPoint},
     {367.027466f, 477.057434f},
     1.0,
     1.0},
}};
inline constexpr const View& kSpaView = kViews[0];
inline constexpr const View& kMakeupView = kViews[1];
inline constexpr const View& kDressupView = kViews[2];

inline constexpr NodeRow kHomeButton{"home_button", "home_button.png", {60, 960}};
inline constexpr NodeRow kVideoButton{"video_button", "video_ads.png", {690, 966}, {0.8f, 0.8f}};

// A chosen view moves here (its hanging point) in kChooseSeconds; the other two wait far off the
// canvas, at a raw position, out of sight and out of reach.
inline constexpr Point kChosenRest{384, 700};
inline constexpr double kChooseSeconds = 0.5;
inline constexpr Point kParkedRaw{2000, 2000};

// The burst over the chosen view, above the views.
inline constexpr Point kBurstAt{384, 512};
inline constexpr int kBurstZ = 5;

}  // namespace level_layout
