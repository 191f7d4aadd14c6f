// File encoders for finished sounds: MP3 through libmp3lame and 16-bit PCM WAV written by hand.
// Both take 44.1 kHz PCM in [-1, 1] and return the complete file's bytes.
#pragma once

#include "sound/Pcm.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen::sound {

// Constant bit rate, fixed quality, no ID3 tag. The first frame is LAME's Info tag, which carries
// the encoder delay and padding, so gapless decoders return exactly the frames that went in.
// Returns an empty vector when LAME refuses (and logs why).
std::vector<std::uint8_t> encodeMp3(const Pcm& pcm, int kilobitsPerSecond);

// A loop, encoded as a looping player hears it: the encoder sees its last frames before it and its
// first ones after it, where it would otherwise see silence on both sides, and the tag's delay and
// padding drop those again. Against silence, the encoder's low-pass rings at both edges and the
// two ringings meet at the join as a click.
inline constexpr std::size_t kLoopContextFrames = 1152;
std::vector<std::uint8_t> encodeMp3Loop(const Pcm& loop, int kilobitsPerSecond);

std::vector<std::uint8_t> encodeWav16(const Pcm& pcm);

}  // namespace assetgen::sound
