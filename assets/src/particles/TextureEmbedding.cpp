/*
 * Implements the three stages that embeddedTexture chains: a drawing becomes PNG bytes in memory,
 * then a gzip stream, then base64 text. The stages share no state and hand over whole byte
 * vectors.
 */
#include "particles/TextureEmbedding.hpp"

#include <zlib.h>

#include <cstdio>

namespace assetgen::particles {

namespace {

// Cairo delivers the PNG in pieces over several calls; `closure` is the vector they are appended
// to, in order.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<std::uint8_t> renderPng(TextureDraw draw, int size) {
  std::vector<std::uint8_t> png;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  draw(cr, size, size);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png_stream(surface, &appendBytes, &png) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "particles: cairo could not encode a %dx%d texture\n", size, size);
    // A write that fails midway may have left some bytes, and callers know failure by an empty
    // result.
    png.clear();
  }
  cairo_surface_destroy(surface);
  return png;
}

std::vector<std::uint8_t> gzipped(const std::vector<std::uint8_t>& bytes) {
  z_stream stream{};
  // 15 window bits plus 16: zlib writes a gzip header (time stamp 0) and trailer.
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    std::fprintf(stderr, "particles: zlib refuses to start a gzip stream\n");
    return {};
  }
  // deflateBound covers the worst case for compressing in one call, so a single Z_FINISH must end
  // with Z_STREAM_END and no output loop is needed.
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  // Drops the unused part of the worst-case buffer.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) {
    std::fprintf(stderr, "particles: gzip compression failed (%d)\n", status);
    return {};
  }
  return out;
}

std::string base64(const std::vector<std::uint8_t>& bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t b0 = bytes[i];
    const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    // Missing bytes count as zero and their characters become padding. The two bytes 4D 61 give
    // 4D6100, split into 19, 22 and 4, so the text is TWE=.
    const std::uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
    out += kAlphabet[(triple >> 18) & 63];
    out += kAlphabet[(triple >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=';
  }
  return out;
}

}  // namespace assetgen::particles
