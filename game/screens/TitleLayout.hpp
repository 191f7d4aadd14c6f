// The title screen as data: its four sprites in creation order, all at z 0 above the settings
// panel. Plain rows with no engine types: the screen builds itself from them and the art
// generator reads them to place what it draws around them. Design points of the 768 x 1024 canvas.
#pragma once

#include "game/common/NodeTable.hpp"

namespace title_layout {

using layout::NodeRow;

inline constexpr NodeRow kBackground{"background", "main-screen-bg.png", {384, 512}};
inline constexpr NodeRow kTitle{"title", "title.png", {526.765137f, 898.365417f}, {0.75f, 0.75f}};
inline constexpr NodeRow kPlayButton{"play_button", "play-button.png", {447.894623f, 586.877014f}};
inline constexpr NodeRow kVideoButton{"video_button", "video_ads.png", {690, 415}};

}  // namespace title_layout
