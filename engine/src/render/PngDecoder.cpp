#include "PngDecoder.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

SDL_Surface* decodePng(std::span<const std::uint8_t> bytes, std::string& problem) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw != nullptr ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw != nullptr) SDL_RWclose(rw);
  SDL_Surface* rgba = surface != nullptr ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(surface);
  if (rgba == nullptr) problem = IMG_GetError();
  return rgba;
}

#else

namespace {

// The bytes libpng reads, and where its error message is kept.
struct Source {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
  char message[200];
};

void readFromSource(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (source->size - source->at < count) png_error(png, "the file ends inside the image");
  std::memcpy(out, source->data + source->at, count);
  source->at += count;
}

[[noreturn]] void keepError(png_structp png, png_const_charp message) {
  auto* source = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

// The transformations to 8-bit RGBA, as SDL_image's loader and SDL's conversion to RGBA32 make
// them together: its colour keys become alpha 0, and 16 bits are cut, not rounded.
void askForRgba8(png_structp png, png_infop info) {
  const int type = png_get_color_type(png, info);
  png_set_strip_16(png);
  png_set_packing(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);  // only where there is no alpha yet
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8) png_error(png, "unexpected pixel layout");
}

// Plain C inside: a libpng error jumps back to the setjmp here, past libpng's frames and the
// calls below, so nothing from the setjmp on may need destroying.
SDL_Surface* decodeFrom(Source& source) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, &keepError, nullptr);
  if (png == nullptr) {
    std::snprintf(source.message, sizeof source.message, "out of memory");
    return nullptr;
  }
  png_infop info = png_create_info_struct(png);
  SDL_Surface* volatile surface = nullptr;
  png_bytep* volatile rows = nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    if (info == nullptr) std::snprintf(source.message, sizeof source.message, "out of memory");
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    std::free(rows);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  png_set_read_fn(png, &source, &readFromSource);
  png_read_info(png, info);
  askForRgba8(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                           SDL_PIXELFORMAT_RGBA32);
  rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
  if (surface == nullptr || rows == nullptr) png_error(png, "no memory for the pixels");
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = static_cast<png_bytep>(surface->pixels) + std::size_t{y} * surface->pitch;
  // What follows the pixels (text, time) is not read: nothing of it is used.
  png_read_image(png, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  std::free(rows);
  return surface;
}

}  // namespace

SDL_Surface* decodePng(std::span<const std::uint8_t> bytes, std::string& problem) {
  Source source{bytes.data(), bytes.size(), 0, {}};
  SDL_Surface* surface = decodeFrom(source);
  if (surface == nullptr) problem = std::string("libpng: ") + source.message;
  return surface;
}

#endif

}  // namespace engine
