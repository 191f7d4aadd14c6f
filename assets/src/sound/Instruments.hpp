// The synthesiser voices shared by the music, the jingle and the interface chimes. Each call
// renders one note as a mono buffer that includes its release tail; `hold` is how long the key
// is down, in seconds. Levels are relative: the mix decides the balance, the loudness stage the
// final level.
#pragma once

#include "sound/Pcm.hpp"

namespace assetgen::sound {

double midiToHz(double midiNote);

// Glassy FM bell (celesta-like); rings for about `ring` seconds whatever the hold.
Pcm bell(double hz, double ring, double brightness = 1.0);
// Soft plucked lead: a few harmonics, the upper ones dying first.
Pcm pluck(double hz, double hold);
// Mellow electric piano: FM with ratio 1 and a decaying index.
Pcm electricPiano(double hz, double hold);
// Warm pad: two detuned band-limited saws through a low-pass, slow attack and release.
Pcm pad(double hz, double hold);
// Round bass: sine with a touch of second harmonic and soft saturation.
Pcm bass(double hz, double hold);

// Soft drum kit; the noise is drawn from a fixed seed, so every hit is the same sample.
Pcm kick();
Pcm snare();
Pcm hiHat(double decaySeconds);
Pcm shaker();

}  // namespace assetgen::sound
