// The one way the game plays a sound effect: no loop, pitch 1.0, pan 0, gain 1.0.
#pragma once

#include <string_view>

void play_sound_effect(std::string_view file);
