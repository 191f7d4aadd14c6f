/*
 * Each voice computes its samples directly, one frame at a time, into a mono buffer sized from its
 * arguments. Pitched voices take a frequency, which midiToHz derives from a note number, and shape
 * sines or saws with an attack ramp and decaying envelopes; snare, hat and shaker filter seeded
 * noise instead. Oscillators, filters and noise sources are locals of the call, so no state
 * carries over between notes, but within a call they must be stepped once per frame, in time
 * order.
 */
#include "sound/Instruments.hpp"

#include "sound/Dsp.hpp"
#include "sound/Noise.hpp"

#include <cmath>

namespace assetgen::sound {

namespace {

// Correction for the saw's jump, non-zero only within one step of the wrap. It climbs from 0 to +1
// just before the wrap and returns from -1 to 0 just after. Subtracting it makes both sides meet
// at 0 instead of leaping from +1 to -1, which reduces aliasing. At 441 Hz dt is 0.01, so only
// phases below 0.01 or above 0.99 change.
double polyBlep(double t, double dt) {
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

// Band-limited sawtooth with its own phase in [0, 1).
class Saw {
 public:
  explicit Saw(double hz, double startPhase) : phase_(startPhase), step_(hz / kSampleRate) {}
  double next() {
    const double value = 2.0 * phase_ - 1.0 - polyBlep(phase_, step_);
    phase_ += step_;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return value;
  }

 private:
  double phase_;
  double step_;
};

}  // namespace

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6 Hz.
double midiToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

Pcm bell(double hz, double ring, double brightness) {
  const double length = ring * 1.2 + 0.05;
  Pcm out = monoSeconds(length);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The modulation index shrinks as the note rings, so the strike is rich in partials and the
    // tail purer. With the modulator at 3.5 times the pitch, sidebands fall between the harmonics
    // and sound metallic.
    const double index = brightness * (2.2 * decay(t, ring * 0.18) + 0.25);
    const double modulator = std::sin(kTwoPi * 3.5 * hz * t) * index;
    const double body = std::sin(kTwoPi * hz * t + modulator) * decay(t, ring * 0.4);
    const double shimmer = 0.25 * std::sin(kTwoPi * 2.0 * hz * t) * decay(t, ring * 0.15);
    const double attack = std::min(1.0, t / 0.002);
    out.at(i, 0) = static_cast<float>((body + shimmer) * attack);
  }
  fade(out, 0.0, 0.05);
  return out;
}

Pcm pluck(double hz, double hold) {
  const double release = 0.25;
  Pcm out = monoSeconds(hold + release);
  constexpr int kHarmonics = 6;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    for (int k = 1; k <= kHarmonics; ++k) {
      // Stops before partials reach 22.05 kHz, where they would fold back as false tones. At 5000
      // Hz the third harmonic (15000) still sounds, the fourth does not.
      if (hz * k > 16000.0) break;
      const double amplitude = 1.0 / std::pow(k, 1.4);
      value += amplitude * std::sin(kTwoPi * hz * k * t) * decay(t, 0.9 / k);
    }
    const double attack = std::min(1.0, t / 0.004);
    const double releaseGain = t > hold ? decay(t - hold, release / 4.0) : 1.0;
    out.at(i, 0) = static_cast<float>(value * attack * releaseGain);
  }
  fade(out, 0.0, 0.03);
  return out;
}

Pcm electricPiano(double hz, double hold) {
  const double release = 0.3;
  Pcm out = monoSeconds(hold + release);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double index = 1.6 * decay(t, 0.35) + 0.15;
    const double tine = 0.08 * std::sin(kTwoPi * 14.0 * hz * t) * decay(t, 0.02);
    const double value = std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * hz * t)) + tine;
    const double attack = std::min(1.0, t / 0.003);
    const double sustain = 0.55 + 0.45 * decay(t, 0.6);
    const double releaseGain = t > hold ? decay(t - hold, release / 4.0) : 1.0;
    out.at(i, 0) = static_cast<float>(value * attack * sustain * releaseGain);
  }
  fade(out, 0.0, 0.03);
  return out;
}

Pcm pad(double hz, double hold) {
  const double attack = 0.35;
  const double release = 0.8;
  Pcm out = monoSeconds(hold + release);
  // The detuned pair beats slowly: for 220 Hz they run at 220.88 and 219.12 Hz, a beat of 1.76 Hz.
  // Different start phases keep the saws from wrapping together at the onset.
  Saw a(hz * 1.004, 0.0);
  Saw b(hz * 0.996, 0.37);
  Saw c(hz * 2.0, 0.71);
  // The cutoff tracks the fifth harmonic up to 440 Hz, then stays at 2200 Hz so high notes do not
  // turn shrill.
  Biquad lowPass = Biquad::lowPass(std::min(2200.0, hz * 5.0), 0.6);
  const double length = hold + release;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double raw = 0.5 * (a.next() + b.next()) + 0.15 * c.next();
    const double gain = attackRelease(t, length, attack, release);
    out.at(i, 0) = static_cast<float>(lowPass.process(static_cast<float>(raw)) * gain);
  }
  return out;
}

Pcm bass(double hz, double hold) {
  const double release = 0.08;
  Pcm out = monoSeconds(hold + release);
  const double length = hold + release;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double raw = std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2.0 * hz * t) * decay(t, 0.15);
    // Dividing by tanh(1.4) maps an input of 1 back to 1; a raw peak of 1.3 comes out near 1.07.
    const double shaped = std::tanh(1.4 * raw) / std::tanh(1.4);
    const double gain = attackRelease(t, length, 0.006, release) * (0.7 + 0.3 * decay(t, 0.25));
    out.at(i, 0) = static_cast<float>(shaped * gain);
  }
  return out;
}

Pcm kick() {
  Pcm out = monoSeconds(0.35);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = 48.0 + 90.0 * decay(t, 0.03);
    // The phase is summed step by step because the pitch falls towards 48 Hz; multiplying a
    // changing hz by t would give a different glide.
    phase += kTwoPi * hz / kSampleRate;
    const double click = 0.3 * std::sin(kTwoPi * 1200.0 * t) * decay(t, 0.004);
    out.at(i, 0) = static_cast<float>((std::sin(phase) * decay(t, 0.12) + click) * std::min(1.0, t / 0.001));
  }
  fade(out, 0.0, 0.05);
  return out;
}

Pcm snare() {
  Pcm out = monoSeconds(0.3);
  Noise noise(0x5A4E);
  Biquad band = Biquad::bandPass(2500.0, 0.8);
  Biquad air = Biquad::highPass(5000.0);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const float white = noise.white();
    const double rattle = (band.process(white) * 1.6 + air.process(white) * 0.5) * decay(t, 0.07);
    const double body = 0.6 * std::sin(kTwoPi * 190.0 * t) * decay(t, 0.04);
    out.at(i, 0) = static_cast<float>((rattle + body) * std::min(1.0, t / 0.001));
  }
  fade(out, 0.0, 0.05);
  return out;
}

Pcm hiHat(double decaySeconds) {
  // The length follows the decay: 0.025 gives 0.16 s, 0.12 gives 0.73 s.
  Pcm out = monoSeconds(decaySeconds * 6.0 + 0.01);
  Noise noise(0x4A7);
  Biquad high = Biquad::highPass(7000.0, 0.7);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out.at(i, 0) = static_cast<float>(high.process(noise.white()) * decay(t, decaySeconds) *
                                      std::min(1.0, t / 0.0005));
  }
  fade(out, 0.0, 0.005);
  return out;
}

Pcm shaker() {
  Pcm out = monoSeconds(0.12);
  Noise noise(0x5AC);
  Biquad band = Biquad::bandPass(6000.0, 1.2);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out.at(i, 0) = static_cast<float>(band.process(noise.white()) * attackRelease(t, 0.12, 0.02, 0.09));
  }
  return out;
}

}  // namespace assetgen::sound
