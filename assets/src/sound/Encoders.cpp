/*
 * Turns float PCM into complete MP3 or WAV files in memory. encodeMp3 takes one LAME handle
 * through setup, block encoding, flush and the final Info tag, an order LAME requires.
 * encodeMp3Loop surrounds the loop with its own ends, runs encodeMp3 on that and then edits the
 * tag in the finished bytes so players trim the extra frames. encodeWav16 needs no library and
 * builds its header with the little-endian helpers.
 */
#include "sound/Encoders.hpp"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace assetgen::sound {

namespace {

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Lowest byte first: 0x1234 in two bytes becomes 34 12.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Copies exactly four characters without a terminator, so `tag` must have at least four.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// CRC-16 with polynomial 0x8005, bits reflected, starting at 0: the sum LAME's tag keeps of itself.
std::uint16_t tagCrc(const std::uint8_t* bytes, std::size_t n) {
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= bytes[i];
    // 0xA001 is 0x8005 with its bits mirrored, as the register shifts to the right.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
  }
  return crc;
}

// Widens the encoder delay and padding that the Info tag in the first frame gives gapless decoders
// by `frames` each, and renews the tag's checksum. False when there is no such tag or the wider
// values do not fit its 12-bit fields.
bool widenGaplessTrim(std::vector<std::uint8_t>& mp3, std::size_t frames) {
  // In LAME's tag the delay and padding follow its "LAME" version string by 21 bytes, and the
  // checksum of everything before it by 34.
  constexpr std::size_t kTrimAt = 21, kCrcAt = 34, kSearched = 200;
  // Limits the search to the beginning of the first frame; leaving room for the checksum also
  // keeps the accesses below in range.
  const std::size_t end = std::min(mp3.size(), kSearched);
  std::size_t lame = 0;
  while (lame + kCrcAt + 2 <= end && std::memcmp(mp3.data() + lame, "LAME", 4) != 0) ++lame;
  if (lame + kCrcAt + 2 > end) return false;
  std::uint8_t* trim = mp3.data() + lame + kTrimAt;
  // Two 12-bit values share three bytes. Delay 576 and padding 1000 are stored as 24 03 E8;
  // widened by 1152 they become 1728 and 2152, stored as 6C 08 68.
  const std::size_t delay = (std::size_t{trim[0]} << 4 | trim[1] >> 4) + frames;
  const std::size_t padding = ((std::size_t{trim[1]} & 0xF) << 8 | trim[2]) + frames;
  // Checked before anything is written, so a refused tag stays as it was.
  if (delay > 0xFFF || padding > 0xFFF) return false;
  trim[0] = static_cast<std::uint8_t>(delay >> 4);
  trim[1] = static_cast<std::uint8_t>((delay & 0xF) << 4 | padding >> 8);
  trim[2] = static_cast<std::uint8_t>(padding & 0xFF);
  // The checksum covers the trim bytes, so it has to be computed after they change; it is stored
  // high byte first.
  const std::uint16_t crc = tagCrc(mp3.data(), lame + kCrcAt);
  mp3[lame + kCrcAt] = static_cast<std::uint8_t>(crc >> 8);
  mp3[lame + kCrcAt + 1] = static_cast<std::uint8_t>(crc & 0xFF);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Pcm& pcm, int kilobitsPerSecond) {
  // The handle is closed on each return path, including the early ones.
  std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
  if (!lame || pcm.channels < 1 || pcm.channels > 2) {
    std::fprintf(stderr, "sound: cannot start the MP3 encoder\n");
    return {};
  }
  lame_global_flags* gf = lame.get();
  lame_set_in_samplerate(gf, kSampleRate);
  lame_set_out_samplerate(gf, kSampleRate);
  lame_set_num_channels(gf, pcm.channels);
  lame_set_mode(gf, pcm.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, kilobitsPerSecond);
  lame_set_quality(gf, 2);
  lame_set_bWriteVbrTag(gf, 1);
  // An ID3 tag at the front would displace the Info frame, which is later written at offset 0 and
  // searched for near the start.
  lame_set_write_id3tag_automatic(gf, 0);
  // Must follow all the setters, since it derives the encoder's working configuration from them.
  if (lame_init_params(gf) < 0) {
    std::fprintf(stderr, "sound: the MP3 encoder rejects %d kbit/s\n", kilobitsPerSecond);
    return {};
  }

  const std::size_t frames = pcm.frames();
  std::vector<float> left(frames), right(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    left[i] = pcm.at(i, 0);
    // For mono this is channel 0 again, so one encode call serves both layouts.
    right[i] = pcm.at(i, pcm.channels - 1);
  }

  std::vector<std::uint8_t> out;
  std::vector<unsigned char> chunk;
  constexpr std::size_t kBlock = 8192;
  for (std::size_t start = 0; start < frames; start += kBlock) {
    const std::size_t n = std::min(kBlock, frames - start);
    // LAME's documented worst case is 1.25 times the samples plus 7200 bytes; a full block of 8192
    // therefore gets 17440.
    chunk.resize(n * 5 / 4 + 7200);
    const int written = lame_encode_buffer_ieee_float(gf, left.data() + start, right.data() + start,
                                                      static_cast<int>(n), chunk.data(),
                                                      static_cast<int>(chunk.size()));
    if (written < 0) {
      std::fprintf(stderr, "sound: MP3 encoding failed (%d)\n", written);
      return {};
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + written);
  }
  // The flush writes out what the encoder still buffers and may need up to 7200 bytes.
  chunk.resize(7200);
  const int flushed = lame_encode_flush(gf, chunk.data(), static_cast<int>(chunk.size()));
  if (flushed > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + flushed);

  // LAME reserved the first frame for the Info tag; it can only be filled in now.
  unsigned char tag[2880];
  const std::size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
  // Overwrites the reserved frame in place, so the file's length does not change. A size of 0
  // means there is no tag to write.
  if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag, tagSize);
  return out;
}

std::vector<std::uint8_t> encodeMp3Loop(const Pcm& loop, int kilobitsPerSecond) {
  const std::size_t frames = loop.frames();
  // A loop shorter than the context lends all of itself: 1000 frames become 3000, one copy on each
  // side.
  const std::size_t context = std::min(kLoopContextFrames, frames);
  Pcm wrapped(loop.channels, frames + 2 * context);
  const std::size_t width = static_cast<std::size_t>(loop.channels);
  const auto from = [&](std::size_t frame) { return loop.samples.begin() + static_cast<std::ptrdiff_t>(frame * width); };
  // Samples are interleaved, so iterators advance by whole frames. The order is the loop's tail,
  // the loop, then its head.
  auto to = std::copy(from(frames - context), from(frames), wrapped.samples.begin());
  to = std::copy(from(0), from(frames), to);
  std::copy(from(0), from(context), to);
  std::vector<std::uint8_t> mp3 = encodeMp3(wrapped, kilobitsPerSecond);
  if (mp3.empty()) return mp3;
  // Both trims grow by the same context that was added, so a gapless decoder returns just the
  // original frames.
  if (!widenGaplessTrim(mp3, context)) {
    std::fprintf(stderr, "sound: the MP3 encoder wrote no tag to trim a loop by; encoding it against silence\n");
    return encodeMp3(loop, kilobitsPerSecond);
  }
  return mp3;
}

std::vector<std::uint8_t> encodeWav16(const Pcm& pcm) {
  const auto channels = static_cast<std::uint32_t>(pcm.channels);
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 1000 mono frames take 2000 data bytes, so the
  // file has 2044 and this field says 2036.
  putLe(out, 36 + dataBytes, 4);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // integer PCM
  putLe(out, channels, 2);
  putLe(out, kSampleRate, 4);
  // Bytes per second, followed by bytes per frame; both follow from two bytes per sample and must
  // agree with the 16 bits given next.
  putLe(out, kSampleRate * channels * 2, 4);
  putLe(out, channels * 2, 2);
  putLe(out, 16, 2);
  putTag(out, "data");
  putLe(out, dataBytes, 4);
  for (float x : pcm.samples) {
    // Clamping first keeps loud samples from wrapping to the opposite sign. Scaling by 32767 is
    // symmetric: -1 gives -32767 and 0.5 rounds to 16384.
    const long v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
    putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFFu, 2);
  }
  return out;
}

}  // namespace assetgen::sound
