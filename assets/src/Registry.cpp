// The catalogue behind Registry.hpp. Generators announce themselves from static initialisers of
// many translation units, so the list lives in a function-local static (constructed on first use,
// whatever the order of static initialisation).
#include "Registry.hpp"

#include <algorithm>
#include <utility>

namespace assetgen {

namespace {

std::vector<std::pair<std::string, GeneratorFunction>>& announced() {
  static std::vector<std::pair<std::string, GeneratorFunction>> list;
  return list;
}

}  // namespace

void Registry::image(std::string name, int width, int height, DrawFunction draw) {
  images_.push_back(ImageEntry{std::move(name), width, height, std::move(draw)});
}

void Registry::file(std::string name, BytesFunction make) {
  files_.push_back(FileEntry{std::move(name), std::move(make)});
}

bool addGenerator(const char* name, GeneratorFunction fn) {
  announced().emplace_back(name ? name : "", fn);
  return true;
}

std::vector<std::pair<std::string, GeneratorFunction>> generators() {
  auto list = announced();
  // Several files may announce under one name; the function address cannot order them
  // reproducibly, but every file is produced on its own, so only the name order matters.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return list;
}

}  // namespace assetgen
