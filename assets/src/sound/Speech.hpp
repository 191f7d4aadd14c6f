// Spoken words through espeak-ng, synthesised into memory (no audio device) and brought to
// 44.1 kHz. espeak-ng keeps global state, so every phrase of the game is spoken in one session,
// in a fixed order, once per process: the result does not depend on which thread asks first.
#pragma once

#include "sound/Pcm.hpp"

#include <string>
#include <vector>

namespace assetgen::sound {

struct Voice {
  std::string name = "en-us+f4";  // espeak-ng voice with its variant
  int wordsPerMinute = 150;
  int pitch = 80;       // espeak's 0..100 scale, 50 is the voice's normal pitch
  int pitchRange = 90;  // 0 monotone .. 100 lively
};

// For each voice, one mono 44.1 kHz buffer per phrase, in the order given; a phrase that cannot
// be spoken (espeak-ng missing its data, say) gives an empty buffer and one log line.
std::vector<std::vector<Pcm>> speakPhrases(const std::vector<std::string>& phrases,
                                           const std::vector<Voice>& voices);

}  // namespace assetgen::sound
