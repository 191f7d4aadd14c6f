// Decoding the generated sound files the way the game does: through SDL_mixer's chunk loader,
// into 44.1 kHz stereo float. Plus the measurements the sound tests make on what comes out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillaby::test {

struct DecodedSound {
  std::vector<float> mono;  // both channels averaged
  std::vector<float> left, right;
  double seconds() const { return static_cast<double>(mono.size()) / 44100.0; }
};

// Opens the audio device once (SDL_AUDIODRIVER=dummy works); false when the file does not
// decode, with the reason in `error`.
bool decodeWithMixer(const std::string& path, DecodedSound& out, std::string& error);

// RMS in dBFS of samples [begin, end) of a signal read circularly (begin may be negative).
double rmsDb(const std::vector<float>& x, long begin, long end);

// High-frequency roughness of the window of `half` samples either side of position `at`
// (circular): the mean square of the second difference, the part of a signal where a click lives.
double roughness(const std::vector<float>& x, long at, long half);

// Peak in dBFS of what lies above `cutoffHz` within `half` samples either side of `centre`
// (circular). Above the encoder's low-pass a decoded MP3 holds next to nothing but the broadband
// step of a discontinuity.
double highBandPeakDb(const std::vector<float>& x, long centre, long half, double cutoffHz);

// Roughness of the loop's join (position 0) relative to the median roughness of windows of the
// same size across the loop. About 1 for a seamless loop of steady sound.
double joinRoughnessRatio(const std::vector<float>& loop, long half);

// The same, against the given percentile (0..1) of the windows; for music, whose beats are
// rough by nature.
double joinRoughnessAgainstPercentile(const std::vector<float>& loop, long half, double percentile);

}  // namespace quillaby::test
