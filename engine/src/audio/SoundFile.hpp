// A sound file's bytes handed to the mixer, after the checks the header allows: only WAV and MP3
// are decoded (what the game ships; the header decides, never the name), and a WAV only when
// converting it for the device stays within a bounded size. SDL's conversion computes its
// buffers in `int`: a WAV of 1 Hz, or of a billion, overflows them (a crash, not an error).
//
// Both functions log one line naming `name` when they give nothing. The music streams from the
// bytes while it plays: they must outlive it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Why the bytes are not given to the mixer, or nothing when they may be.
std::optional<std::string> soundRefusal(std::span<const std::uint8_t> bytes);

// An effect, decoded whole (the bytes may go after); null on failure.
Mix_Chunk* decodeEffect(std::span<const std::uint8_t> bytes, std::string_view name);

// Music over the bytes; null on failure.
_Mix_Music* openMusic(std::span<const std::uint8_t> bytes, std::string_view name);

}  // namespace engine
