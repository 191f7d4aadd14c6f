// The canvas of one walk frame ("boy1.png" ... "girl10.png") and where the soles touch the ground
// in it; the loading backdrop lays the walkers' path under those soles.
#pragma once

namespace assetgen::walkers {

inline constexpr int kFrameW = 180, kFrameH = 260;
inline constexpr double kGround = 252;  // soles, canvas y (down)

}  // namespace assetgen::walkers
