#include "game/common/Celebration.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/app/SoundEffects.hpp"

namespace celebration {

void Celebration::cheer(ScreenLayer& screen, engine::Vec2 at, int z, engine::ParticleSystem*& burst) {
  const Cheer& chosen = cheer_for(engine::random32());
  engine::logLine(chosen.log_line);
  play_sound_effect(chosen.sound);
  auto system = engine::ParticleSystem::create(chosen.particle_file);
  burst = system.get();
  if (!system) {
    return;
  }
  system->setName("burst");
  system->setPosition(at);
  system->setScale(screen.scale_x, screen.scale_y);
  // Finished bursts draw nothing and are not stepped, but each would stay a node of the screen
  // for the rest of the visit: each leaves as it finishes, letting go of the screen's pointer.
  system->setRemoveWhenFinished(true, [&burst, added = system.get()] {
    if (burst == added) burst = nullptr;
  });
  screen.addChild(std::move(system), z);
}

}  // namespace celebration
