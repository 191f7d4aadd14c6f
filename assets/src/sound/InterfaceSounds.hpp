// Short sounds of the interface: taps, confirmations, the magic of a changed look, the sparkle
// of a finished tool and the camera's shutter. Each returns mono 44.1 kHz PCM, not yet levelled.
#pragma once

#include "sound/Pcm.hpp"

namespace assetgen::sound {

Pcm click();            // a soft wooden pop, menus and picks
Pcm tapSound();         // a small rising bubble, settings buttons
Pcm doneChime();        // two bright bell notes a fifth apart
Pcm playButton();       // an upward whoosh into a quick four-note chime
Pcm textureChange();    // a soft shimmering swish
Pcm particleSparkle();  // a scatter of tiny high bells
Pcm cameraShutter();    // two mechanical clicks, blades opening and closing

}  // namespace assetgen::sound
