// The spoken cheers: short exclamations by a bright, friendly espeak-ng voice.
#pragma once

#include "sound/Pcm.hpp"

#include <cstddef>

namespace assetgen::sound {

struct CheerLine {
  const char* file;  // asset file name as the game plays it
  const char* text;  // what is said
};

inline constexpr CheerLine kCheers[] = {
    {"pretty.mp3", "Pretty!"}, {"ohwow.mp3", "Oh wow!"}, {"Perfect.mp3", "Perfect!"},
    {"cool.mp3", "Cool!"},     {"nice1.mp3", "Nice!"},   {"ohono.mp3", "Oh no!"},
};
inline constexpr std::size_t kCheerCount = sizeof kCheers / sizeof kCheers[0];

// Cheer `index` of kCheers, trimmed to the voice with short fades and a touch of room;
// mono 44.1 kHz, not yet levelled. All cheers are spoken together the first time one is asked
// for. Empty when espeak-ng could not speak.
Pcm spokenCheer(std::size_t index);

}  // namespace assetgen::sound
