#include "game/common/Celebration.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/app/SoundEffects.hpp"

namespace celebration {

engine::ParticleSystem* Celebration::cheer(ScreenLayer& screen, engine::Vec2 at, int z) {
  const Cheer& chosen = cheer_for(engine::random32());
  engine::logLine(chosen.log_line);
  play_sound_effect(chosen.sound);
  // Finished bursts draw nothing and are not stepped, but each would stay a node of the screen
  // for the rest of the visit.
  std::erase_if(bursts_, [](engine::ParticleSystem* b) {
    if (!b->isFinished()) return false;
    b->removeFromParent();
    return true;
  });
  auto system = engine::ParticleSystem::create(chosen.particle_file);
  if (!system) {
    return nullptr;
  }
  system->setName("burst");
  system->setPosition(at);
  system->setScale(screen.scale_x, screen.scale_y);
  engine::ParticleSystem* added = screen.addChild(std::move(system), z);
  bursts_.push_back(added);
  return added;
}

}  // namespace celebration
