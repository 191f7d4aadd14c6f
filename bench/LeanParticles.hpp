// A lean reference for the particle benchmark: the same screen's work written as plain loops
// over plain structs, with no scene graph, no node transforms and no definitions: 150 sprite
// quads (a third turning or fading) and ten sprays of 200 particles (one-second lives, angle
// 90 +- 40, speed 150 +- 30, gravity -200, radial 10 and tangential 5, size 16 +- 4 to 4, a half
// turn of spin, pink to clear), stepped and written as quads into one vertex array. Spins are
// turned by the engine's own inline sine and cosine (the library's call would cost the lean loop
// more than all the rest), so the two differ in layout and overheads only. Units: design points,
// seconds.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "../engine/src/particles/SinCos.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/DrawList.hpp"

class LeanParticles {
 public:
  explicit LeanParticles(int sprites) : sprites_(sprites), vertices_(4 * (static_cast<std::size_t>(sprites) + 2000)) {
    sprays_.resize(10);
    for (std::size_t s = 0; s < sprays_.size(); ++s) sprays_[s].at = {70.0f * static_cast<float>(s) + 50.0f, 300.0f};
    for (int i = 0; i < 120; ++i) frame(1.0f / 60.0f);
  }

  void frame(float dt) {
    clock_ += dt;
    quads_ = 0;
    for (int i = 0; i < sprites_; ++i) sprite(i);
    for (Spray& s : sprays_) step(s, dt);
  }
  std::size_t quadCount() const { return quads_; }

 private:
  struct Particle {
    float x, y, vx, vy, r, g, b, a, dr, dg, db, da, size, dsize, spin, dspin, life;
  };
  struct Spray {
    engine::Vec2 at;
    std::vector<Particle> particles;
    float counter = 0;
  };

  static float vary(float base, float variance) { return base + variance * engine::randomMinus1To1(); }

  void quad(engine::Vec2 centre, float half, float degrees, engine::Color4B c) {
    const engine::particles::SinCos turn = engine::particles::sinCos(degrees * 0.0174532925f);
    const float cs = turn.cos * half, sn = turn.sin * half;
    const engine::Vec2 ex{cs, sn}, ey{-sn, cs};
    engine::Vertex* out = vertices_.data() + 4 * quads_++;
    out[0] = {centre - ex - ey, 0, 1, c};
    out[1] = {centre + ex - ey, 1, 1, c};
    out[2] = {centre + ex + ey, 1, 0, c};
    out[3] = {centre - ex + ey, 0, 0, c};
  }

  void sprite(int i) {
    const float phase = std::fmod(clock_, 2.0f);
    const float turn = i % 6 == 0 ? (phase < 1 ? 5 - 10 * phase : -5 + 10 * (phase - 1)) : 0.0f;
    const auto alpha = static_cast<std::uint8_t>(i % 6 == 3 ? 80 + 175 * std::abs(1 - phase) : 255);
    quad({static_cast<float>(i % 15) * 50.0f + 32, static_cast<float>(i / 15) * 100.0f + 32}, 32, turn,
         {255, 255, 255, alpha});
  }

  static Particle spawn() {
    Particle p{};
    p.life = vary(1, 0);
    p.r = vary(1, 0), p.g = vary(0.8f, 0), p.b = vary(0.9f, 0), p.a = vary(1, 0);
    p.dr = (vary(1, 0) - p.r) / p.life, p.dg = (vary(1, 0) - p.g) / p.life;
    p.db = (vary(1, 0) - p.b) / p.life, p.da = (vary(0, 0) - p.a) / p.life;
    p.size = vary(16, 4);
    p.dsize = (vary(4, 0) - p.size) / p.life;
    p.spin = vary(0, 0);
    p.dspin = (vary(180, 0) - p.spin) / p.life;
    const float angle = vary(90, 40) * 0.0174532925f;
    p.x = vary(0, 10), p.y = vary(0, 4);
    const float speed = vary(150, 30);
    p.vx = std::cos(angle) * speed, p.vy = std::sin(angle) * speed;
    vary(10, 0), vary(5, 0);  // the accelerations' draws
    return p;
  }

  void step(Spray& s, float dt) {
    s.counter += dt;
    while (s.particles.size() < 200 && s.counter >= 1.0f / 200) {
      s.counter -= 1.0f / 200;
      s.particles.push_back(spawn());
    }
    for (std::size_t i = 0; i < s.particles.size();) {
      Particle& p = s.particles[i];
      p.life -= dt;
      if (p.life <= 0) {
        p = s.particles.back();
        s.particles.pop_back();
        continue;
      }
      const float length = std::sqrt(p.x * p.x + p.y * p.y);
      const float ux = length > 0 ? p.x / length : 0, uy = length > 0 ? p.y / length : 0;
      p.vx += (ux * 10 - uy * 5) * dt;
      p.vy += (-200 + uy * 10 + ux * 5) * dt;
      p.x += p.vx * dt, p.y += p.vy * dt;
      p.r += p.dr * dt, p.g += p.dg * dt, p.b += p.db * dt, p.a += p.da * dt;
      p.size += p.dsize * dt, p.spin += p.dspin * dt;
      const auto byte = [](float v) { return static_cast<std::uint8_t>(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255 + 0.5f); };
      quad({s.at.x + p.x, s.at.y + p.y}, p.size * 0.5f, -p.spin, {byte(p.r), byte(p.g), byte(p.b), byte(p.a)});
      ++i;
    }
  }

  int sprites_;
  float clock_ = 0;
  std::vector<Spray> sprays_;
  std::vector<engine::Vertex> vertices_;  // room for every quad, written in place
  std::size_t quads_ = 0;
};
