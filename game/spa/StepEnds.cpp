// How a step's end shows: the burst over the face, and the short lock of touch after it.
#include "engine/particles/ParticleSystem.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/spa/spa_screen_playarea.hpp"

namespace {

constexpr const char* kCompletionBurst = "attrection_star.plist";

}  // namespace

void spa_screen_playarea::settouchenable_true(float) { unlock_input(); }

void spa_screen_playarea::lock_for_a_while() { lock_input(&spa_screen_playarea::settouchenable_true, touch_lock_delay); }

void spa_screen_playarea::complition_particle() {
  play_sound_effect("Particle_sound.mp3");
  burst = add_burst(kCompletionBurst, {win_size.width / 2, win_size.height / 2});
}

engine::ParticleSystem* spa_screen_playarea::add_burst(const char* plist, engine::Vec2 at) {
  auto system = engine::ParticleSystem::create(plist);
  if (!system) {
    return nullptr;
  }
  system->setPosition(at);
  scale_by_layout(system.get());
  engine::ParticleSystem* added = system.get();
  // A finished burst draws nothing any more; leaving the screen keeps a long visit bounded.
  system->setRemoveWhenFinished(true, [this, added] {
    if (burst == added) burst = nullptr;
    if (pluck_burst == added) pluck_burst = nullptr;
  });
  return addChild(std::move(system), 0);
}
