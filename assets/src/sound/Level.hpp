// Brings a finished sound to the common loudness with its peaks safely below full scale.
#pragma once

#include "sound/Pcm.hpp"

namespace assetgen::sound {

// Scales to kTargetLoudnessDb (gated RMS) and rounds off any peak above the ceiling with a soft
// knee, so nothing clips after MP3 encoding either.
void normalise(Pcm& pcm);

}  // namespace assetgen::sound
