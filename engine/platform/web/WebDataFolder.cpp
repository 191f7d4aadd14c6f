#include "WebDataFolder.hpp"

#include <filesystem>

#include "WebGame.hpp"
#include "engine/core/Files.hpp"

namespace engine::web {
namespace {

std::string listing(const std::filesystem::path& folder) {
  std::string text;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code fileEc;
    const auto size = it->file_size(fileEc);
    const auto time = it->last_write_time(fileEc).time_since_epoch().count();
    text += it->path().filename().string() + ' ' + std::to_string(static_cast<unsigned long long>(size)) + ' ' +
            std::to_string(static_cast<long long>(time)) + '\n';
  }
  return text;
}

}  // namespace

void DataFolderWatch::noticeChanges() {
  if (++frames_ < kFramesBetweenLooks) return;
  frames_ = 0;
  std::string now = listing(Files::writableFolder());
  if (now == seen_) return;
  // The first look only learns what the folder held when the page opened.
  const bool first = !seen_.has_value();
  seen_ = std::move(now);
  if (!first) tellPage("dataChanged");
}

}  // namespace engine::web
