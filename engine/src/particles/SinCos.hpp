// Sine and cosine of an angle in radians, inline and without a branch: particles turn every
// frame, the library's call costs more than the rest of a quad, and a switch on the quadrant
// mispredicts when spins differ from particle to particle. Reduced to a quarter turn in three
// parts and summed by the usual single-precision polynomials, within a few units in the last
// place of the library's values for any spin a particle reaches.
#pragma once

#include <cmath>

namespace engine::particles {

struct SinCos {
  float sin, cos;
};

inline SinCos sinCos(float radians) {
  const float turns = radians * 0.636619772f;  // quarter turns
  const int quarter = static_cast<int>(turns + std::copysign(0.5f, turns));
  const auto q = static_cast<float>(quarter);
  float r = radians - q * 1.5703125f;
  r -= q * 4.837512969970703125e-4f;
  r -= q * 7.54978995489188216e-8f;
  const float z = r * r;
  const float sn = ((-1.9515295891e-4f * z + 8.3321608736e-3f) * z - 1.6666654611e-1f) * z * r + r;
  const float cs = ((2.443315711809948e-5f * z - 1.388731625493765e-3f) * z + 4.166664568298827e-2f) * z * z -
                   0.5f * z + 1.0f;
  // Odd quarters swap the two; the sine's sign flips in quarters 2 and 3, the cosine's in 1 and 2.
  const bool odd = (quarter & 1) != 0;
  const float s = odd ? cs : sn;
  const float c = odd ? sn : cs;
  return {(quarter & 2) != 0 ? -s : s, ((quarter + 1) & 2) != 0 ? -c : c};
}

}  // namespace engine::particles
