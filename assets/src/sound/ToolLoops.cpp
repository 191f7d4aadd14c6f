#include "sound/ToolLoops.hpp"

#include "sound/Dsp.hpp"
#include "sound/Noise.hpp"

#include <cmath>

namespace assetgen::sound {

namespace {

// Periodic noise through a chain of filters, as if it had always been running.
template <typename... Filters>
std::vector<float> colouredNoise(std::size_t frames, std::uint64_t seed, Filters... filters) {
  std::vector<float> signal = periodicWhite(frames, seed);
  (processCircular(signal, [&filters](float x) { return filters.process(x); }), ...);
  return signal;
}

Pcm toPcm(std::vector<float> samples) {
  Pcm out;
  out.channels = 1;
  out.samples = std::move(samples);
  return out;
}

// Position in [0, 1) within a loop of `frames`, for modulations that must close on themselves.
double phaseOf(std::size_t i, std::size_t frames) { return static_cast<double>(i) / static_cast<double>(frames); }

// A short burst of band noise (a droplet, a squish), mixed in with wrap-around.
void scatterBursts(Pcm& loop, int count, double minHz, double maxHz, double tau, double level, std::uint64_t seed) {
  Noise noise(seed);
  for (int k = 0; k < count; ++k) {
    const std::size_t at = static_cast<std::size_t>(noise.unit() * static_cast<double>(loop.frames()));
    Biquad band = Biquad::bandPass(noise.range(minHz, maxHz), noise.range(2.0, 6.0));
    Pcm burst = monoSeconds(tau * 6.0);
    const double gain = level * noise.range(0.3, 1.0);
    for (std::size_t i = 0; i < burst.frames(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      burst.at(i, 0) = static_cast<float>(band.process(noise.white()) * gain * decay(t, tau) * std::min(1.0, t / 0.0005));
    }
    mixInto(loop, burst, at, 1.0f, true);
  }
}

}  // namespace

Pcm creamRub() {
  const std::size_t n = secondsToFrames(2.4);
  Pcm loop = toPcm(colouredNoise(n, 0xC4EA, Biquad::highPass(250.0), Biquad::lowPass(1600.0, 0.9)));
  // Eight circular strokes per loop; the loop starts half-way up a stroke, so its join lies in
  // sound rather than between strokes.
  for (std::size_t i = 0; i < n; ++i) {
    const double stroke = std::sin(std::numbers::pi * (8.0 * phaseOf(i, n) + 0.25));
    loop.at(i, 0) *= static_cast<float>(0.3 + 0.7 * stroke * stroke);
  }
  scatterBursts(loop, 40, 500.0, 1400.0, 0.006, 0.5, 0xB0B);
  return loop;
}

Pcm showerSpray() {
  const std::size_t n = secondsToFrames(3.0);
  Pcm loop = toPcm(colouredNoise(n, 0x5A0E, Biquad::highPass(400.0), Biquad::lowPass(9000.0, 0.7)));
  for (std::size_t i = 0; i < n; ++i) {
    const double x = phaseOf(i, n);
    const double wobble = 1.0 + 0.08 * std::sin(kTwoPi * 3.0 * x) + 0.05 * std::sin(kTwoPi * 7.0 * x + 1.0);
    loop.at(i, 0) *= static_cast<float>(0.5 * wobble);
  }
  scatterBursts(loop, 900, 1500.0, 6000.0, 0.0015, 0.45, 0xD40);
  return loop;
}

Pcm towelRub() {
  const std::size_t n = secondsToFrames(2.4);
  const std::vector<float> low = colouredNoise(n, 0x7043, Biquad::bandPass(1800.0, 0.9));
  const std::vector<float> high = colouredNoise(n, 0x7044, Biquad::bandPass(4200.0, 1.1));
  Pcm loop(1, n);
  // Six strokes per loop; forward strokes sound brighter than the way back. The cloth never
  // quite leaves the skin, and the loop starts mid-stroke.
  for (std::size_t i = 0; i < n; ++i) {
    const double x = phaseOf(i, n) + 1.0 / 24.0;
    const double stroke = std::sin(std::numbers::pi * 6.0 * x);
    const double envelope = 0.12 + 0.88 * std::pow(stroke * stroke, 0.7);
    const double brightness = 0.5 + 0.5 * std::sin(std::numbers::pi * 3.0 * x) * std::sin(std::numbers::pi * 3.0 * x);
    loop.at(i, 0) = static_cast<float>(envelope * (low[i] * (1.0 - 0.6 * brightness) + high[i] * (0.4 + 0.8 * brightness)));
  }
  return loop;
}

Pcm steamHiss() {
  const std::size_t n = secondsToFrames(3.0);
  const std::vector<float> hiss = colouredNoise(n, 0x57EA, Biquad::highPass(2500.0), Biquad::lowPass(11000.0));
  const std::vector<float> body = colouredNoise(n, 0x57EB, Biquad::bandPass(700.0, 0.7));
  const std::vector<float> flutter = colouredNoise(n, 0x57EC, OnePole(6.0), OnePole(6.0));
  Pcm loop(1, n);
  for (std::size_t i = 0; i < n; ++i) {
    const double swell = 0.85 + 0.15 * std::sin(kTwoPi * 2.0 * phaseOf(i, n));
    const double jitter = 1.0 + 6.0 * flutter[i];
    loop.at(i, 0) = static_cast<float>(swell * jitter * (hiss[i] + 0.35 * body[i]));
  }
  return loop;
}

}  // namespace assetgen::sound
