// Writing every byte of a file through the system call, whatever it answers: short writes,
// interruptions, a full disk, a write that takes nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/DurableFile.hpp"
#include "support/TempFolder.hpp"

using namespace engine::posix;

namespace {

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

TEST(DurableFileWrite, EndsOnEveryAnswerTheSystemGives) {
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
