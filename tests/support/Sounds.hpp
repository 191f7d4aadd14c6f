// Sound files for tests, written as the game's sound would be found in its asset folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testsupport {

// One second of a quiet square wave, written as a plain 16-bit mono WAV file.
inline void writeToneWav(const std::filesystem::path& file) {
  const std::uint32_t rate = 22050, samples = rate;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 2000 : static_cast<std::uint16_t>(-2000));
}

}  // namespace testsupport
