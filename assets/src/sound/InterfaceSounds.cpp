/*
 * Builds the interface sounds from gliding sines, filtered noise and the bell voice. The plain
 * ones write straight into the buffer they return; the chimes and shimmers are mixed dry, sent
 * through withRoom and then faded. withRoom keeps the length, so a dry buffer must already leave
 * space for its reverb tail. Noise sources are local with fixed seeds, which makes the order and
 * number of draws part of each sound.
 */
#include "sound/InterfaceSounds.hpp"

#include "sound/Dsp.hpp"
#include "sound/Instruments.hpp"
#include "sound/Noise.hpp"
#include "sound/Reverb.hpp"

#include <cmath>

namespace assetgen::sound {

namespace {

// A band of noise whose centre glides exponentially from `fromHz` to `toHz` under a
// raised-cosine swell of the whole length.
Pcm sweptNoise(double seconds, double fromHz, double toHz, double q, std::uint64_t seed) {
  Pcm out = monoSeconds(seconds);
  Noise noise(seed);
  const std::size_t n = out.frames();
  Biquad band = Biquad::bandPass(fromHz, q);
  for (std::size_t i = 0; i < n; ++i) {
    // x runs from 0 to just under 1. It is the exponent of toHz / fromHz below, so both
    // frequencies must be positive; from 400 to 3500 Hz the centre is about 1183 Hz halfway
    // through.
    const double x = static_cast<double>(i) / static_cast<double>(n);
    // The filter is redesigned every 32 samples as the centre moves; its state carries over.
    if (i % 32 == 0) band.retune(Biquad::bandPass(fromHz * std::pow(toHz / fromHz, x), q));
    const double swell = std::sin(std::numbers::pi * x);
    out.at(i, 0) = static_cast<float>(band.process(noise.white()) * swell * swell);
  }
  return out;
}

}  // namespace

Pcm click() {
  Pcm out = monoSeconds(0.09);
  Noise noise(0xC11C);
  Biquad snap = Biquad::bandPass(3200.0, 1.5);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Accumulating the phase keeps the wave continuous while its pitch drops towards 700 Hz.
    phase += kTwoPi * (700.0 + 1300.0 * decay(t, 0.006)) / kSampleRate;
    const double body = std::sin(phase) * decay(t, 0.014);
    const double transient = snap.process(noise.white()) * decay(t, 0.0015);
    out.at(i, 0) = static_cast<float>((body + 0.8 * transient) * std::min(1.0, t / 0.0005));
  }
  fade(out, 0.0, 0.02);
  return out;
}

Pcm tapSound() {
  Pcm out = monoSeconds(0.14);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double rise = std::min(1.0, t / 0.05);
    // The square root puts most of the rise early: at 12.5 ms, a quarter of the ramp, the pitch is
    // already 840 Hz, halfway from 520 to 1160.
    phase += kTwoPi * (520.0 + 640.0 * std::sqrt(rise)) / kSampleRate;
    const double value = std::sin(phase) + 0.2 * std::sin(2.0 * phase);
    out.at(i, 0) = static_cast<float>(value * attackRelease(t, 0.14, 0.004, 0.1));
  }
  return out;
}

Pcm doneChime() {
  Pcm dry = monoSeconds(0.9);
  mixInto(dry, bell(midiToHz(84), 0.5, 1.2), 0);
  // This bell lasts 0.77 s, so from 0.09 s it ends at 0.86 s, inside the 0.9 s buffer.
  mixInto(dry, bell(midiToHz(91), 0.6, 1.2), secondsToFrames(0.09));
  mixInto(dry, bell(midiToHz(96), 0.5, 0.6), secondsToFrames(0.09), 0.35f);
  Pcm out = withRoom(dry, 0.35f, 0.7, 0.4);
  fade(out, 0.0, 0.15);
  return out;
}

Pcm playButton() {
  Pcm dry = monoSeconds(1.0);
  // The whoosh peaks at 0.2 s, just before the first bell enters at 0.22 s.
  mixInto(dry, sweptNoise(0.4, 400.0, 3500.0, 1.8, 0x9A7), 0, 0.9f);
  const int chime[] = {79, 84, 88, 91};
  for (int i = 0; i < 4; ++i)
    mixInto(dry, bell(midiToHz(chime[i]), 0.45, 1.0), secondsToFrames(0.22 + 0.07 * i), 0.55f);
  Pcm out = withRoom(dry, 0.3f, 0.7, 0.4);
  fade(out, 0.0, 0.2);
  return out;
}

Pcm textureChange() {
  Pcm dry = sweptNoise(0.7, 1500.0, 7000.0, 2.5, 0x7E47);
  // A cluster of soft sines gliding upwards with a fast vibrato: the "magic" on top.
  const double partials[] = {1760.0, 2217.0, 2637.0, 3520.0};
  for (std::size_t i = 0; i < dry.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The glide multiplies t inside the sine, so the pitch heard climbs faster than this factor:
    // at 0.7 s it is 1.5, while the frequency is about 2.1 times the starting one.
    const double glide = std::pow(1.5, t / 0.7);
    double value = 0.0;
    for (int k = 0; k < 4; ++k)
      value += std::sin(kTwoPi * partials[k] * glide * t + 0.4 * std::sin(kTwoPi * (9.0 + k) * t));
    dry.at(i, 0) += static_cast<float>(0.05 * value * attackRelease(t, 0.7, 0.15, 0.4));
  }
  Pcm out = withRoom(dry, 0.4f, 0.75, 0.4);
  fade(out, 0.01, 0.1);
  return out;
}

Pcm particleSparkle() {
  Pcm dry = monoSeconds(1.1);
  Noise noise(0x5EA4);
  const int pentatonic[] = {91, 93, 96, 98, 100, 103, 105};
  for (int i = 0; i < 16; ++i) {
    // The exponent crowds the bells towards the start: a draw of 0.5 lands at about 0.24 s, not
    // 0.3. Each pass draws time, pitch and gain in that order, and swapping them would change the
    // whole scatter.
    const double at = 0.6 * std::pow(noise.unit(), 1.3);
    const int midi = pentatonic[noise.nextBits() % 7];
    mixInto(dry, bell(midiToHz(midi), 0.25, 0.8), secondsToFrames(at), static_cast<float>(noise.range(0.25, 0.5)));
  }
  Pcm out = withRoom(dry, 0.45f, 0.75, 0.4);
  fade(out, 0.0, 0.2);
  return out;
}

Pcm cameraShutter() {
  Pcm out = monoSeconds(0.26);
  // Both blades draw from this one source, so their noise differs. The first keeps drawing to the
  // end of the buffer, so a new buffer length also changes the second click.
  Noise noise(0x5407);
  // One blade movement: a sharp metallic tick, a short resonant ring and a low body knock.
  const auto blade = [&](double start, double ringHz, double level) {
    Biquad tick = Biquad::bandPass(4200.0, 1.2);
    Biquad whirr = Biquad::bandPass(900.0, 2.0);
    for (std::size_t i = secondsToFrames(start); i < out.frames(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate - start;
      const float white = noise.white();
      const double value = tick.process(white) * 2.0 * decay(t, 0.002) +
                           0.5 * std::sin(kTwoPi * ringHz * t) * decay(t, 0.01) +
                           0.25 * std::sin(kTwoPi * 160.0 * t) * decay(t, 0.008) +
                           0.25 * whirr.process(white) * attackRelease(t, 0.05, 0.005, 0.03);
      out.at(i, 0) += static_cast<float>(level * value);
    }
  };
  blade(0.0, 2300.0, 1.0);
  blade(0.085, 1900.0, 0.8);
  fade(out, 0.0, 0.05);
  return out;
}

}  // namespace assetgen::sound
