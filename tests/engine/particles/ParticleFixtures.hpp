// Test material for particle systems: plist files built key by key (XML or binary, through
// libplist), images compressed and base64-encoded as editors embed them, and a fixture that
// writes them into the test's asset folder and reads back the log.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <plist/plist.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.hpp"
#include "support/EngineTest.hpp"

namespace particletest {

using Bytes = std::vector<std::uint8_t>;

// A plist dictionary under construction.
class PlistBuilder {
 public:
  PlistBuilder() : dict_(plist_new_dict()) {}
  ~PlistBuilder() { plist_free(dict_); }
  PlistBuilder(const PlistBuilder& o) : dict_(plist_copy(o.dict_)) {}
  PlistBuilder& operator=(const PlistBuilder&) = delete;

  PlistBuilder& real(const char* key, double v) { return set(key, plist_new_real(v)); }
  // libplist stores integers unsigned; negative ones travel as their two's complement.
  PlistBuilder& integer(const char* key, std::int64_t v) { return set(key, plist_new_uint(static_cast<std::uint64_t>(v))); }
  PlistBuilder& string(const char* key, const std::string& v) { return set(key, plist_new_string(v.c_str())); }
  PlistBuilder& boolean(const char* key, bool v) { return set(key, plist_new_bool(v ? 1 : 0)); }
  PlistBuilder& remove(const char* key) {
    plist_dict_remove_item(dict_, key);
    return *this;
  }

  std::string xml() const {
    char* out = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(dict_, &out, &length);
    std::string text(out, length);
    free(out);
    return text;
  }
  Bytes binary() const {
    char* out = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(dict_, &out, &length);
    Bytes bytes(out, out + length);
    free(out);
    return bytes;
  }

 private:
  PlistBuilder& set(const char* key, plist_t value) {
    plist_dict_set_item(dict_, key, value);
    return *this;
  }
  plist_t dict_;
};

// A plain gravity emitter with every key: no variance, white, 8-point particles, 1 s lives.
inline PlistBuilder gravityEmitter() {
  PlistBuilder b;
  b.string("configName", "fixture").integer("emitterType", 0).real("maxParticles", 10).real("duration", -1)
      .real("particleLifespan", 1).real("particleLifespanVariance", 0).real("angle", 0).real("angleVariance", 0)
      .real("speed", 0).real("speedVariance", 0).real("sourcePositionx", 0).real("sourcePositiony", 0)
      .real("sourcePositionVariancex", 0).real("sourcePositionVariancey", 0).real("gravityx", 0).real("gravityy", 0)
      .real("radialAcceleration", 0).real("radialAccelVariance", 0).real("tangentialAcceleration", 0)
      .real("tangentialAccelVariance", 0).real("maxRadius", 0).real("maxRadiusVariance", 0).real("minRadius", 0)
      .real("minRadiusVariance", 0).real("rotatePerSecond", 0).real("rotatePerSecondVariance", 0)
      .real("startParticleSize", 8).real("startParticleSizeVariance", 0).real("finishParticleSize", -1)
      .real("finishParticleSizeVariance", 0).real("rotationStart", 0).real("rotationStartVariance", 0)
      .real("rotationEnd", 0).real("rotationEndVariance", 0).integer("blendFuncSource", 770)
      .integer("blendFuncDestination", 771).integer("positionType", 0).integer("yCoordFlipped", 0)
      .boolean("rotationIsDir", false);
  for (const char* prefix : {"startColor", "finishColor"}) {
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
      b.real((std::string(prefix) + channel).c_str(), 1.0);
      b.real((std::string(prefix) + "Variance" + channel).c_str(), 0.0);
    }
  }
  return b;
}

inline Bytes pngBytes(int w, int h, Uint32 rgba = 0xffffffff) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_FillRect(s, nullptr, rgba);
  Bytes out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  IMG_SavePNG_RW(s, rw, 0);
  out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

// An uncompressed little-endian RGB TIFF of one colour, written field by field.
inline Bytes tiffBytes(std::uint16_t w, std::uint16_t h) {
  Bytes b = {'I', 'I', 42, 0, 8, 0, 0, 0};
  const auto u16 = [&b](std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto u32 = [&](std::uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  };
  struct Entry {
    std::uint16_t tag, type;
    std::uint32_t count, value;
  };
  const std::uint32_t entries = 9;
  const std::uint32_t bitsAt = 8 + 2 + entries * 12 + 4;
  const std::uint32_t pixelsAt = bitsAt + 6;
  const Entry table[entries] = {
      {256, 3, 1, w}, {257, 3, 1, h}, {258, 3, 3, bitsAt}, {259, 3, 1, 1}, {262, 3, 1, 2},
      {273, 4, 1, pixelsAt}, {277, 3, 1, 3}, {278, 3, 1, h}, {279, 4, 1, std::uint32_t{w} * h * 3u},
  };
  u16(entries);
  for (const Entry& e : table) {
    u16(e.tag);
    u16(e.type);
    u32(e.count);
    u32(e.value);
  }
  u32(0);
  u16(8), u16(8), u16(8);
  b.insert(b.end(), std::size_t{w} * h * 3u, 0xc0);
  return b;
}

enum class Wrapper { Gzip, Zlib };

// Compresses `produce`'s output chunk by chunk, so that a bomb of 100 MB never sits in memory.
inline Bytes deflateStream(Wrapper wrapper, const std::function<bool(Bytes&)>& produce) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, wrapper == Wrapper::Gzip ? 15 + 16 : 15, 9, Z_DEFAULT_STRATEGY);
  Bytes out, chunk, buffer(1 << 16);
  bool more = true;
  while (more) {
    chunk.clear();
    more = produce(chunk);
    z.next_in = chunk.data();
    z.avail_in = static_cast<uInt>(chunk.size());
    do {
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      deflate(&z, more ? Z_NO_FLUSH : Z_FINISH);
      out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

inline Bytes compress(const Bytes& data, Wrapper wrapper = Wrapper::Gzip) {
  return deflateStream(wrapper, [&data](Bytes& chunk) {
    chunk = data;
    return false;
  });
}

inline std::string base64(const Bytes& data) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < data.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (i + 1 < data.size() ? std::uint32_t{data[i + 1]} << 8 : 0) |
                            (i + 2 < data.size() ? data[i + 2] : 0);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += i + 1 < data.size() ? alphabet[(n >> 6) & 63] : '=';
    out += i + 2 < data.size() ? alphabet[n & 63] : '=';
  }
  return out;
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
inline void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A running engine with helpers to write particle files and read the log.
class ParticleTest : public testsupport::EngineTest {
 protected:
  ParticleTest() { engine::clearParticleDefinitionCache(); }

  void write(const std::string& name, const PlistBuilder& plist) { writeFile(assets.path() / name, plist.xml()); }
  // Writes the plist and creates a system from it; the log of this test starts afresh.
  std::unique_ptr<engine::ParticleSystem> load(const std::string& name, const PlistBuilder& plist) {
    write(name, plist);
    driver.clearEvents();
    return engine::ParticleSystem::create(name);
  }
  std::vector<std::string> logLines() const { return driver.lines("log: "); }
  // Adds the system to the screen's layer and returns it.
  engine::ParticleSystem* add(std::unique_ptr<engine::ParticleSystem> system, int z = 0) {
    return layer->addChild(std::move(system), z);
  }
  // What the running scene draws this frame.
  engine::DrawList drawn() const {
    engine::DrawList list;
    scene->visit(list, engine::Affine::identity(), 255.0f);
    return list;
  }
};

// The centre of quad i of a draw list.
inline engine::Vec2 quadCentre(const engine::DrawList& list, std::size_t i) {
  const auto& v = list.vertices();
  return {(v[4 * i].position.x + v[4 * i + 2].position.x) / 2, (v[4 * i].position.y + v[4 * i + 2].position.y) / 2};
}

}  // namespace particletest
