/*
 * Plays effects through the Director's audio, with the same settings each time.
 */
#include "game/app/SoundEffects.hpp"

#include "engine/app/Director.hpp"

void play_sound_effect(std::string_view file) {
  engine::Director::instance().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
