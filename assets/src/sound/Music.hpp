// The game's music: the short title jingle and the looping background track, both composed
// here as note tables and played by the voices of Instruments.hpp.
#pragma once

#include "sound/Pcm.hpp"

namespace assetgen::sound {

// About 3 s: a rising bell arpeggio that lands on a shimmering major chord. Stereo.
Pcm titleJingle();

// 40 bars of gentle pop at 100 beats per minute (96 s: verse twice, chorus twice, a quiet
// break, the verse again), stereo. The buffer is exactly one
// period: notes and reverb that ring past the last bar continue at its start, and the last bar's
// dominant chord and drum fill lead back into the first bar's tonic.
Pcm backgroundMusic();

}  // namespace assetgen::sound
