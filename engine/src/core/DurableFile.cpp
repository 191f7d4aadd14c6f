#include "engine/core/DurableFile.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine::posix {
namespace {

constexpr std::string_view kWritingMark = ".writing-";

// Unique within the process and across processes writing into the same folder; the pid in the
// name tells a file whose writer is gone from one being written.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string leaf = "." + target.filename().string() + std::string(kWritingMark) + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return target.parent_path() / leaf;
}

// The writer's pid in a temporary file's name, or 0 when the name is not one of ours.
pid_t writerOf(std::string_view leaf) {
  const std::size_t mark = leaf.rfind(kWritingMark);
  if (leaf.size() < 2 || leaf[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
  const char* at = leaf.data() + mark + kWritingMark.size();
  const char* end = leaf.data() + leaf.size();
  long pid = 0;
  unsigned long n = 0;
  auto parsed = std::from_chars(at, end, pid);
  if (parsed.ec != std::errc{} || pid <= 0 || parsed.ptr == end || *parsed.ptr != '-') return 0;
  parsed = std::from_chars(parsed.ptr + 1, end, n);
  if (parsed.ec != std::errc{} || parsed.ptr != end) return 0;
  return static_cast<pid_t>(pid);
}

bool isRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Flushes the folder itself, where a rename is recorded.
std::string flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::string("the folder could not be flushed: ") + std::strerror(errno);
  std::string error;
  // Some file systems cannot flush a folder at all (EINVAL): nothing more can be done there.
  if (::fsync(fd) != 0 && errno != EINVAL) error = std::string("the folder could not be flushed: ") + std::strerror(errno);
  ::close(fd);
  return error;
}

// Writes the bytes into a new file and flushes it to the disk; the error text on failure.
std::string writeDurably(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return std::strerror(errno);
  }
  std::string error = writeAllBytes(fd, bytes, ::write);
  if (error.empty() && ::fsync(fd) != 0) {
    error = std::strerror(errno);
  }
  if (::close(fd) != 0 && error.empty()) {
    error = std::strerror(errno);
  }
  return error;
}

}  // namespace

std::string writeAllBytes(int fd, const std::vector<std::uint8_t>& bytes, WriteCall write) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? std::strerror(errno) : "the disk took no more";
    done += static_cast<std::size_t>(n);
  }
  return {};
}

std::string replaceFileDurably(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path temporary = temporaryBeside(folder / target.filename());
  std::string error = writeDurably(bytes, temporary);
  if (error.empty()) {
    std::filesystem::rename(temporary, target, ec);
    if (!ec) return flushFolder(folder);
    error = ec.message();
  }
  std::filesystem::remove(temporary, ec);
  return error;
}

void removeAbandonedTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const pid_t writer = writerOf(it->path().filename().string());
    std::error_code kind;
    if (writer == 0 || isRunning(writer) || !it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    std::error_code removed;
    std::filesystem::remove(it->path(), removed);
    if (removed) {
      engine::log("the unfinished save %s could not be removed (%s)", it->path().string().c_str(),
                  removed.message().c_str());
    } else {
      engine::log("removed the unfinished save %s: its program was stopped while writing it",
                  it->path().string().c_str());
    }
  }
}

}  // namespace engine::posix
