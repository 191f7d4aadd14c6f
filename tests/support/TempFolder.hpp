// A folder of a test's own: made fresh under the temporary folder ($TMPDIR, else /tmp) with a
// unique name (mkdtemp), so that runs side by side on one machine, of one user or of two, never
// share or delete each other's files; removed with everything in it when the object goes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

class TempFolder {
 public:
  TempFolder() {
    // The running test's name goes into the folder's, so that a folder left by a crash says
    // whose it was.
    std::string leaf = "quillaby-test";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
      leaf += std::string("-") + info->test_suite_name() + "-" + info->name();
    }
    for (char& c : leaf) {
      if (c == '/') c = '_';
    }
    leaf.resize(std::min<std::size_t>(leaf.size(), 120));
    std::string pattern = (std::filesystem::temp_directory_path() / (leaf + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("no temporary folder " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
  }
  ~TempFolder() {
    // Tests take rights away from folders they make; give them back, or nothing inside could go.
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    std::error_code walk;
    for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, walk);
         !walk && it != fs::recursive_directory_iterator(); it.increment(walk)) {
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
