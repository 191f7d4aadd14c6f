// The engine's own PNG encoder: whatever the level, SDL_image reads back exactly the pixels that
// were written, alpha included, for images of every shape the filter has edges for, and a picture
// stored bottom up reads back upright. Its file writing ends on every answer `write` can give.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/render/PngWriter.hpp"
#include "support/TempFolder.hpp"

using namespace engine;

namespace {

// A picture that exercises each neighbour the filter predicts from: gradients, noise, flat runs
// and a transparent part.
SDL_Surface* busyPicture(int w, int h, Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  unsigned noise = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(x * 7);
      p[1] = static_cast<Uint8>(y * 5 + x);
      p[2] = x % 3 == 0 ? static_cast<Uint8>(noise >> 24) : 200;
      p[3] = x < w / 3 ? 0 : static_cast<Uint8>(255 - y);
    }
  }
  if (format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* other = SDL_ConvertSurfaceFormat(s, format, 0);
  SDL_FreeSurface(s);
  return other;
}

struct Shape {
  int w, h, level;
  Uint32 format;
};

class PngRoundTrip : public ::testing::TestWithParam<Shape> {};

TEST_P(PngRoundTrip, ReadsBackAsWritten) {
  const Shape& c = GetParam();
  SDL_Surface* image = busyPicture(c.w, c.h, c.format);
  const auto png = encodePng(image, c.level);
  ASSERT_FALSE(png.empty()) << SDL_GetError();
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  SDL_Surface* read = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* written = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_EQ(read->w, c.w);
  ASSERT_EQ(read->h, c.h);
  for (int y = 0; y < c.h; ++y) {
    ASSERT_EQ(std::memcmp(static_cast<Uint8*>(read->pixels) + y * read->pitch,
                          static_cast<Uint8*>(written->pixels) + y * written->pitch, static_cast<std::size_t>(c.w) * 4),
              0)
        << "row " << y;
  }
  for (SDL_Surface* s : {image, decoded, read, written}) SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PngRoundTrip,
                         ::testing::Values(Shape{1, 1, 3, SDL_PIXELFORMAT_RGBA32}, Shape{1, 9, 1, SDL_PIXELFORMAT_RGBA32},
                                           Shape{9, 1, 6, SDL_PIXELFORMAT_RGBA32},
                                           Shape{37, 23, 0, SDL_PIXELFORMAT_RGBA32},
                                           Shape{64, 48, 9, SDL_PIXELFORMAT_RGBA32},
                                           Shape{30, 20, 3, SDL_PIXELFORMAT_ARGB8888}));

TEST(PngEncoder, NothingToEncodeGivesNoBytes) { EXPECT_TRUE(encodePng(nullptr).empty()); }

TEST(PngEncoder, APictureStoredBottomUpIsWrittenUpright) {
  SDL_Surface* image = busyPicture(13, 7, SDL_PIXELFORMAT_RGBA32);
  const auto png = encodePng(image, kPngZlibLevel, PngRows::BottomUp);
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  SDL_Surface* read = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < 7; ++y) {
    EXPECT_EQ(std::memcmp(static_cast<Uint8*>(read->pixels) + y * read->pitch,
                          static_cast<Uint8*>(image->pixels) + (6 - y) * image->pitch, 13 * 4),
              0)
        << "row " << y;
  }
  for (SDL_Surface* s : {image, decoded, read}) SDL_FreeSurface(s);
}

// Stand-ins for the system call, each one way a file system can answer.
ssize_t takesNothing(int, const void*, std::size_t) { return 0; }
ssize_t diskFull(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
ssize_t threeBytesAtATime(int fd, const void* bytes, std::size_t size) {
  return ::write(fd, bytes, std::min<std::size_t>(size, 3));
}
ssize_t interruptedEveryOtherCall(int fd, const void* bytes, std::size_t size) {
  static bool interrupt = false;
  interrupt = !interrupt;
  if (interrupt) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, bytes, size);
}

TEST(PngFileWrite, EndsOnEveryAnswerTheSystemGives) {
  struct Case {
    const char* what;
    WriteCall write;
    std::string error;  // empty: every byte reaches the file
  };
  const Case cases[] = {
      {"a write that takes nothing", takesNothing, "the disk took no more"},
      {"a full disk", diskFull, std::strerror(ENOSPC)},
      {"short writes", threeBytesAtATime, ""},
      {"interrupted writes", interruptedEveryOtherCall, ""},
  };
  const testsupport::TempFolder folder;
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (const Case& c : cases) {
    const auto file = folder.path() / "out";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(writeAllBytes(fd, bytes, c.write), c.error) << c.what;
    ::close(fd);
    if (c.error.empty()) {
      EXPECT_EQ(std::filesystem::file_size(file), bytes.size()) << c.what;
    }
  }
}

}  // namespace
