#include "SoundFile.hpp"

#include <SDL.h>
#include <algorithm>

#include "Mixer.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Rates above the highest real audio uses make SDL's resampler size its padding past an int.
constexpr std::uint32_t kMaxWavRate = 384000;
constexpr std::uint32_t kMaxWavChannels = 8;
// Bound on the bytes SDL's conversion of a WAV handles at once (float samples, at least stereo,
// resampled to the device's 44.1 kHz), well inside the `int` it computes them in.
constexpr std::uint64_t kMaxConversionBytes = std::uint64_t{512} << 20;
constexpr std::uint32_t kDeviceRate = 44100;
// A WAV's sampler chunk: a header whose eighth field counts the loops that follow it.
constexpr std::uint32_t kSamplerHeaderBytes = 36;
constexpr std::uint32_t kSamplerLoopBytes = 24;

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool startsWith(std::span<const std::uint8_t> b, std::size_t at, std::string_view magic) {
  return b.size() >= at + magic.size() && std::equal(magic.begin(), magic.end(), b.begin() + static_cast<long>(at));
}

bool isMp3(std::span<const std::uint8_t> b) {
  return startsWith(b, 0, "ID3") || (b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0);
}

struct WavFormat {
  std::uint16_t tag = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
};

// What a WAV's header asks of the conversion, or the reason it cannot be met. A header the
// chunks do not reach is left to SDL, which refuses it itself.
// The chunk sizes and loop counts of a WAV walked with or without the pad byte after a chunk of
// odd size: the format asks for it, but SDL steps over such a chunk without it, so a header must
// hold either way.
std::optional<std::string> chunkRefusal(std::span<const std::uint8_t> b, bool padded) {
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = le32(b, at + 4);
    const std::size_t body = at + 8;
    // The mixer allocates what a chunk declares before it reads it.
    if (size > b.size() - body) {
      return std::string("it is a WAV cut short: a chunk runs past the end of the file");
    }
    // The mixer reads as many loops as the sampler chunk counts, past its end if need be.
    if (startsWith(b, at, "smpl") &&
        (size < kSamplerHeaderBytes || (size - kSamplerHeaderBytes) / kSamplerLoopBytes < le32(b, body + 28))) {
      return std::string("it is a WAV whose loop chunk (\"smpl\") counts more loops than it holds");
    }
    at = body + size + (padded ? (size & 1) : 0);
  }
  return std::nullopt;
}

std::optional<std::string> wavRefusal(std::span<const std::uint8_t> b) {
  for (bool padded : {true, false}) {
    if (auto why = chunkRefusal(b, padded)) return why;
  }
  std::optional<WavFormat> format;
  std::uint64_t dataBytes = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = le32(b, at + 4);
    const std::size_t body = at + 8;
    if (startsWith(b, at, "fmt ") && size >= 16) {
      format = WavFormat{le16(b, body), le16(b, body + 2), le16(b, body + 14), le32(b, body + 4)};
    } else if (startsWith(b, at, "data")) {
      dataBytes = size;
    }
    at = body + size + (size & 1);
  }
  if (!format) return std::nullopt;
  const WavFormat& f = *format;
  if (f.channels == 0 || f.channels > kMaxWavChannels) {
    return "it is a WAV of " + std::to_string(f.channels) + " channels (1 to " + std::to_string(kMaxWavChannels) + " play)";
  }
  if (f.rate == 0 || f.rate > kMaxWavRate) {
    return "it is a WAV of " + std::to_string(f.rate) + " Hz (1 to " + std::to_string(kMaxWavRate) + " play)";
  }
  // Plain samples take their bits; compressed ones (ADPCM) at most 4 bits each.
  const bool plain = f.tag == 1 || f.tag == 3;
  const std::uint64_t frames = plain ? dataBytes / (std::uint64_t{f.channels} * std::max<std::uint16_t>(1, f.bits / 8))
                                     : dataBytes * 2 / f.channels;
  const std::uint64_t stretch = kDeviceRate / f.rate + 2;
  const std::uint64_t bytes = frames * std::max<std::uint64_t>(f.channels, 2) * 4 * stretch;
  if (bytes > kMaxConversionBytes) {
    return "it is a WAV of " + std::to_string(f.rate) + " Hz whose conversion for playing would take more than " +
           std::to_string(kMaxConversionBytes >> 20) + " MiB";
  }
  return std::nullopt;
}

SDL_RWops* checkedStream(std::span<const std::uint8_t> bytes, std::string_view kind, std::string_view name) {
  if (auto why = soundRefusal(bytes)) {
    engine::log("%.*s refused: %.*s (%s)", static_cast<int>(kind.size()), kind.data(), static_cast<int>(name.size()),
                name.data(), why->c_str());
    return nullptr;
  }
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The checked stream and the mixer to read it; none, with one log line, without a mixer.
SDL_RWops* mixerStream(std::span<const std::uint8_t> bytes, std::string_view kind, std::string_view name,
                       const MixerCalls*& mix) {
  std::string problem;
  mix = mixer(&problem);
  if (mix == nullptr) {
    engine::log("%.*s not loaded: %.*s (%s)", static_cast<int>(kind.size()), kind.data(), static_cast<int>(name.size()),
                name.data(), problem.c_str());
    return nullptr;
  }
  return checkedStream(bytes, kind, name);
}

}  // namespace

std::optional<std::string> soundRefusal(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return "the file is empty";
  if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return wavRefusal(bytes);
  if (isMp3(bytes)) return std::nullopt;
  return "it is neither a WAV nor an MP3 file";
}

Mix_Chunk* decodeEffect(std::span<const std::uint8_t> bytes, std::string_view name) {
  const MixerCalls* mix = nullptr;
  SDL_RWops* stream = mixerStream(bytes, "sound", name, mix);
  if (stream == nullptr) return nullptr;
  // Closed here, not by the mixer: some of its failures (an MP3 too short to decode) forget to.
  Mix_Chunk* chunk = mix->LoadWAV_RW(stream, 0);
  SDL_RWclose(stream);
  if (chunk == nullptr) {
    engine::log("sound not loaded: %.*s (%s)", static_cast<int>(name.size()), name.data(), SDL_GetError());
  }
  return chunk;
}

_Mix_Music* openMusic(std::span<const std::uint8_t> bytes, std::string_view name) {
  const MixerCalls* mix = nullptr;
  SDL_RWops* stream = mixerStream(bytes, "music", name, mix);
  if (stream == nullptr) return nullptr;
  Mix_Music* music = mix->LoadMUS_RW(stream, 1);
  if (music == nullptr) {
    engine::log("music not loaded: %.*s (%s)", static_cast<int>(name.size()), name.data(), SDL_GetError());
  }
  return music;
}

}  // namespace engine
