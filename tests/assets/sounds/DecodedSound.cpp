#include "DecodedSound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillaby::test {

namespace {

bool openMixer(std::string& error) {
  static bool opened = false;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
      failure = std::string("SDL_Init: ") + SDL_GetError();
    } else if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
      failure = std::string("Mix_OpenAudio: ") + Mix_GetError();
    } else {
      Mix_Init(MIX_INIT_MP3);
      opened = true;
    }
  }
  error = failure;
  return opened;
}

float at(const std::vector<float>& x, long i) {
  const long n = static_cast<long>(x.size());
  return x[static_cast<std::size_t>(((i % n) + n) % n)];
}

}  // namespace

bool decodeWithMixer(const std::string& path, DecodedSound& out, std::string& error) {
  if (!openMixer(error)) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    error = std::string("Mix_LoadWAV: ") + Mix_GetError();
    return false;
  }
  const std::size_t frames = chunk->alen / (2 * sizeof(float));
  const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
  out.left.resize(frames);
  out.right.resize(frames);
  out.mono.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    out.left[i] = samples[2 * i];
    out.right[i] = samples[2 * i + 1];
    out.mono[i] = 0.5f * (out.left[i] + out.right[i]);
  }
  Mix_FreeChunk(chunk);
  return true;
}

double rmsDb(const std::vector<float>& x, long begin, long end) {
  double sum = 0.0;
  for (long i = begin; i < end; ++i) sum += static_cast<double>(at(x, i)) * at(x, i);
  const double mean = sum / static_cast<double>(std::max(1L, end - begin));
  return 10.0 * std::log10(std::max(mean, 1e-20));
}

double roughness(const std::vector<float>& x, long centre, long half) {
  double sum = 0.0;
  for (long i = centre - half; i < centre + half; ++i) {
    const double d2 = static_cast<double>(at(x, i + 1)) - 2.0 * at(x, i) + at(x, i - 1);
    sum += d2 * d2;
  }
  return sum / static_cast<double>(2 * half);
}

namespace {

double percentileOfWindows(const std::vector<float>& loop, long half, double percentile) {
  std::vector<double> windows;
  const long n = static_cast<long>(loop.size());
  for (long c = 4 * half; c + 4 * half < n; c += half) windows.push_back(roughness(loop, c, half));
  std::sort(windows.begin(), windows.end());
  const auto index = static_cast<std::size_t>(percentile * static_cast<double>(windows.size() - 1));
  return windows[index];
}

}  // namespace

double highBandPeakDb(const std::vector<float>& x, long centre, long half, double cutoffHz) {
  // A windowed-sinc high-pass: a Blackman window over 255 taps leaves the band a kilohertz below
  // the cutoff more than 70 dB down.
  constexpr long kTaps = 255, kMid = kTaps / 2;
  const double fc = cutoffHz / 44100.0;
  std::vector<double> h(kTaps);
  for (long k = 0; k < kTaps; ++k) {
    const double t = static_cast<double>(k - kMid);
    const double sinc = k == kMid ? 2.0 * fc : std::sin(2.0 * std::numbers::pi * fc * t) / (std::numbers::pi * t);
    const double w = 0.42 - 0.5 * std::cos(2.0 * std::numbers::pi * k / (kTaps - 1)) +
                     0.08 * std::cos(4.0 * std::numbers::pi * k / (kTaps - 1));
    h[static_cast<std::size_t>(k)] = (k == kMid ? 1.0 : 0.0) - sinc * w;
  }
  double peak = 0.0;
  for (long i = centre - half; i < centre + half; ++i) {
    double y = 0.0;
    for (long k = 0; k < kTaps; ++k) y += h[static_cast<std::size_t>(k)] * at(x, i - k + kMid);
    peak = std::max(peak, std::fabs(y));
  }
  return 20.0 * std::log10(std::max(peak, 1e-10));
}

double joinRoughnessRatio(const std::vector<float>& loop, long half) {
  return joinRoughnessAgainstPercentile(loop, half, 0.5);
}

double joinRoughnessAgainstPercentile(const std::vector<float>& loop, long half, double percentile) {
  return roughness(loop, 0, half) / percentileOfWindows(loop, half, percentile);
}

}  // namespace quillaby::test
