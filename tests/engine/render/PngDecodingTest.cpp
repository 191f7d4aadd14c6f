// PNG decoding gives, for every kind of PNG, the pixels SDL_image's loader gives once turned into
// RGBA32, which the game's art and shots were made with; and the kinds SDL_image decodes wrongly
// (grey with a colour key, 16 bits with a colour key) come out as the file means them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"
#include "render/TextureSdl.hpp"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Key { None, OneIndex, PartialAlpha, Colour };

struct Kind {
  const char* label;
  int colourType;
  int bitDepth;
  Key key = Key::None;
  bool interlaced = false;
};

constexpr int kWidth = 7, kHeight = 5;  // odd, so interlacing's passes are uneven

void collect(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The colour key's samples: 0x12 in every channel (0x1234 at 16 bits), which the first pixel of
// every row takes.
constexpr std::uint16_t kKey8 = 0x12, kKey16 = 0x1234;

// A kWidth x kHeight PNG of the kind, its samples from a fixed sequence.
Bytes encode(const Kind& kind) {
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) != 0) {
    ADD_FAILURE() << "libpng could not write " << kind.label;
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &file, &collect, nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, kind.bitDepth, kind.colourType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette(std::size_t{1} << kind.bitDepth);
    for (std::size_t i = 0; i < palette.size(); ++i) {
      palette[i] = {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11), static_cast<png_byte>(i * 5)};
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  png_color_16 colour{0, kKey16, kKey16, kKey16, kKey16};
  if (kind.bitDepth == 8) colour = {0, kKey8, kKey8, kKey8, kKey8};
  const png_byte oneIndex[] = {255, 0, 255}, partial[] = {0, 128, 255, 30};
  if (kind.key == Key::OneIndex) png_set_tRNS(png, info, oneIndex, 3, nullptr);
  if (kind.key == Key::PartialAlpha) png_set_tRNS(png, info, partial, 4, nullptr);
  if (kind.key == Key::Colour) png_set_tRNS(png, info, nullptr, 0, &colour);
  png_write_info(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<Bytes> rows(kHeight, Bytes(rowBytes));
  std::uint32_t state = 12345;
  for (Bytes& row : rows) {
    for (std::uint8_t& b : row) b = static_cast<std::uint8_t>((state = state * 1103515245u + 12345u) >> 24);
    if (kind.key == Key::Colour) {
      const int samples = kind.colourType == PNG_COLOR_TYPE_GRAY ? 1 : 3;
      // The key nowhere else: a grey byte could take it by chance.
      for (std::uint8_t& b : row) b = b == kKey8 ? kKey8 + 1 : b;
      for (int s = 0; s < samples; ++s) {
        if (kind.bitDepth == 16) {
          row[2 * s] = kKey16 >> 8, row[2 * s + 1] = kKey16 & 0xff;
        } else {
          row[s] = static_cast<std::uint8_t>(kKey8);
        }
      }
    }
  }
  std::vector<png_bytep> pointers;
  for (Bytes& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

Bytes pixelsOf(SDL_Surface* surface) {
  Bytes pixels;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    pixels.insert(pixels.end(), row, row + 4 * surface->w);
  }
  return pixels;
}

// What SDL_image gives, turned into RGBA32 as the engine always did.
Bytes sdlImagePixels(const Bytes& file) {
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (loaded == nullptr) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  Bytes pixels = pixelsOf(rgba);
  SDL_FreeSurface(rgba);
  return pixels;
}

Bytes enginePixels(const Bytes& file, const char* label) {
  const auto texture = Texture::fromEncoded(file.data(), file.size(), label);
  SDL_Surface* surface = texture != nullptr ? Texture::Sdl::surfaceOf(*texture) : nullptr;
  return surface != nullptr ? pixelsOf(surface) : Bytes{};
}

const Kind kSdlImageKinds[] = {
    {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
    {"RGB 8", PNG_COLOR_TYPE_RGB, 8},
    {"RGB 8 keyed", PNG_COLOR_TYPE_RGB, 8, Key::Colour},
    {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
    {"RGB 16", PNG_COLOR_TYPE_RGB, 16},
    {"grey 8", PNG_COLOR_TYPE_GRAY, 8},
    {"grey 1", PNG_COLOR_TYPE_GRAY, 1},
    {"grey 4", PNG_COLOR_TYPE_GRAY, 4},
    {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
    {"palette 8", PNG_COLOR_TYPE_PALETTE, 8},
    {"palette 2", PNG_COLOR_TYPE_PALETTE, 2},
    {"palette 8, one index transparent", PNG_COLOR_TYPE_PALETTE, 8, Key::OneIndex},
    {"palette 4, partial alpha", PNG_COLOR_TYPE_PALETTE, 4, Key::PartialAlpha},
    {"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, Key::None, true},
    {"palette 1 interlaced", PNG_COLOR_TYPE_PALETTE, 1, Key::None, true},
};

TEST(PngDecoding, EveryKindGivesSdlImagesPixelsInRgba32) {
  for (const Kind& kind : kSdlImageKinds) {
    const Bytes file = encode(kind);
    const Bytes expected = sdlImagePixels(file);
    ASSERT_EQ(expected.size(), std::size_t{4 * kWidth * kHeight}) << kind.label;
    EXPECT_EQ(enginePixels(file, kind.label), expected) << kind.label;
  }
}

// Grey with a colour key, which SDL_image lays out as 16-bit colour, and 16 bits with a colour
// key, which it compares against the key's low byte after cutting the samples to their high one.
TEST(PngDecoding, AColourKeyMakesExactlyItsPixelsTransparentAtAnyDepth) {
  const Kind kinds[] = {{"grey 8 keyed", PNG_COLOR_TYPE_GRAY, 8, Key::Colour},
                        {"grey 16 keyed", PNG_COLOR_TYPE_GRAY, 16, Key::Colour},
                        {"RGB 16 keyed", PNG_COLOR_TYPE_RGB, 16, Key::Colour}};
  for (const Kind& kind : kinds) {
    const Bytes pixels = enginePixels(encode(kind), kind.label);
    ASSERT_EQ(pixels.size(), std::size_t{4 * kWidth * kHeight}) << kind.label;
    for (int y = 0; y < kHeight; ++y) {
      const std::uint8_t* key = &pixels[std::size_t{4} * kWidth * y];
      EXPECT_EQ(key[0], 0x12) << kind.label << ", row " << y;
      EXPECT_EQ(key[1], 0x12) << kind.label << ", row " << y;
      EXPECT_EQ(key[3], 0) << kind.label << ", the keyed first pixel of row " << y;
      for (int x = 1; x < kWidth; ++x) {
        const std::uint8_t* p = key + 4 * x;
        if (kind.colourType == PNG_COLOR_TYPE_GRAY) {
          EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << kind.label;
        }
        EXPECT_EQ(p[3], 255) << kind.label << " at " << x << ", " << y;
      }
    }
  }
}

TEST(PngDecoding, ADamagedImageNamesLibpngsReasonInItsLogLine) {
  Bytes file = encode({"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8});
  // The first byte of the image data's compressed stream: no longer a zlib header.
  const auto idat = std::search(file.begin(), file.end(), std::begin("IDAT"), std::end("IDAT") - 1);
  ASSERT_NE(idat, file.end());
  idat[4] ^= 0xff;
  std::vector<std::string> lines;
  setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(Texture::fromEncoded(file.data(), file.size(), "damaged.png"), nullptr);
  setLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("image could not be decoded: damaged.png (libpng: "), std::string::npos) << lines[0];
}

}  // namespace
