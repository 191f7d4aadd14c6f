// The celebration burst after every item application of the makeup and the dress-up
// (finel_particle): input off for a second, one of three cheers picked at random with its log
// line, sound and particle effect, the effect added to the screen where and at the z the screen
// says.
//
// Ownership: a Celebration is a plain member of its screen. The bursts are children of the
// screen (owned by the scene graph), and each leaves the screen in the frame it finishes, so a
// long visit keeps only the bursts still playing. The screen's `burst` pointer names the burst
// added last while it plays, or null.
#pragma once

#include <array>
#include <cstdint>

#include "game/common/ScreenLayer.hpp"
#include "engine/core/Geometry.hpp"

namespace engine {
class ParticleSystem;
}

namespace celebration {

inline constexpr double kLockSeconds = 1.0;

struct Cheer {
  const char* log_line;
  const char* sound;
  const char* particle_file;
};

// Picked by a random number modulo 3.
inline constexpr std::array<Cheer, 3> kCheers{{
    {"case1", "pretty.mp3", "like.plist"},
    {"case2", "ohwow.mp3", "ToolCompleteParticle.plist"},
    {"case3", "Perfect.mp3", "dress.plist"},
}};

// The cheer for a random number.
inline const Cheer& cheer_for(std::uint32_t random) { return kCheers[random % kCheers.size()]; }

class Celebration {
 public:
  // Locks input for a second (the screen's set_touch_enable ends the lock), cheers, and adds the
  // burst at `at` (the screen layer's own coordinates), scaled by the screen's layout factors, at
  // z, if its particle file could be loaded. `burst` becomes the new burst, or null, and is set
  // to null when that burst finishes and leaves.
  template <class Screen>
  void finel_particle(Screen& screen, void (Screen::*set_touch_enable)(float), engine::Vec2 at, int z,
                      engine::ParticleSystem*& burst) {
    screen.lock_input(set_touch_enable, kLockSeconds);
    cheer(screen, at, z, burst);
  }

 private:
  void cheer(ScreenLayer& screen, engine::Vec2 at, int z, engine::ParticleSystem*& burst);
};

}  // namespace celebration
