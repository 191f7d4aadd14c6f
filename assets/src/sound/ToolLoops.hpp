// The spa tools' sounds, played looping while a tool works: each buffer is exactly one period.
// Noise is read circularly, filters are warmed up on the loop itself, modulations complete whole
// cycles and every event that rings past the end continues at the start, so the last sample
// leads into the first as smoothly as any two neighbours do. Mono 44.1 kHz, not yet levelled.
#pragma once

#include "sound/Pcm.hpp"

namespace assetgen::sound {

Pcm creamRub();   // soft, moist circular rubbing
Pcm showerSpray();  // water hiss with splashing droplets
Pcm towelRub();   // dry cloth strokes, back and forth
Pcm steamHiss();  // a breathy jet of steam

}  // namespace assetgen::sound
