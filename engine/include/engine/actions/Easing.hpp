// Easing curves: stateless maps of progress t in 0..1 to eased progress (0 -> 0, 1 -> 1).
#pragma once

namespace engine::easing {

float linear(float t);
// Starts fast and slows into the end; rate > 1 makes it stronger.
float out(float t, float rate);
// Overshoots the end a little, then settles.
float backOut(float t);
// Pulls back a little at the start, overshoots at the end.
float backInOut(float t);

}  // namespace engine::easing
