/*
 * Collects the image file names of each screen from its layout tables, so a row added to an array
 * walked here is picked up without a change to this code. images_of() chooses the helper for the
 * screen, and the helpers read single rows, arrays and numbered series. A file used by several
 * rows is listed once per row, as duplicates are not dropped.
 */
#include "game/app/ScreenImages.hpp"

#include <string_view>

#include "game/dressup/DressupLayout.hpp"
#include "game/makeup/MakeupLayout.hpp"
#include "game/screens/LevelLayout.hpp"
#include "game/screens/LoadingLayout.hpp"
#include "game/screens/TitleLayout.hpp"
#include "game/spa/SpaLayout.hpp"

namespace scene_flow {
namespace {

// Rows name particle files too; those are not images.
void addImage(std::vector<std::string>& files, const char* name) {
  // The null test comes first because building a string_view from a null pointer is undefined.
  if (name != nullptr && std::string_view(name).ends_with(".png")) files.emplace_back(name);
}

// Numbers start at 1 and include count: a count of 3 adds the names for 1, 2 and 3, and 0 adds
// none.
void addNumbered(std::vector<std::string>& files, const char* pattern, int count) {
  for (int k = 1; k <= count; ++k) files.push_back(layout::numbered(pattern, k));
}

std::vector<std::string> loadingImages() {
  using namespace loading_layout;
  std::vector<std::string> files = {kBackground.image};
  for (const auto& c : kClouds) files.emplace_back(c.row.image);
  for (const auto& t : kTrees) files.emplace_back(t.row.image);
  for (const FrameLoop& loop : {kFlap, kLoading, kBoyWalk, kGirlWalk}) addNumbered(files, loop.pattern, loop.frames);
  return files;
}

std::vector<std::string> levelImages() {
  using namespace level_layout;
  std::vector<std::string> files = {kBackground.image, kHomeButton.image, kVideoButton.image};
  for (const auto& v : kViews) files.emplace_back(v.row.image);
  return files;
}

std::vector<std::string> spaImages() {
  std::vector<std::string> files;
  for (const auto& row : spa_layout::kNodes) addImage(files, row.image);
  // Icons do not go through addImage(), so each home.image must be a non-null image name.
  for (const auto& icon : spa_layout::kIcons) files.emplace_back(icon.home.image);
  return files;
}

std::vector<std::string> makeupImages() {
  std::vector<std::string> files;
  for (const auto& row : makeup::kRows) addImage(files, row.image);
  return files;
}

std::vector<std::string> dressupImages() {
  using namespace dressup;
  std::vector<std::string> files = {kItemPanel.image, kNextButton.image, kBackButton.image, kCameraButton.image};
  for (const auto& row : kFigure) addImage(files, row.image);
  for (const auto& b : kCategoryButtons) files.emplace_back(b.image);
  for (const auto& c : kItemCategories) addNumbered(files, c.pattern, c.count);
  return files;
}

}  // namespace

std::vector<std::string> images_of(Screen screen) {
  switch (screen) {
    case Screen::Loading_Screen:
      return loadingImages();
    case Screen::HelloWorld:
      return {title_layout::kBackground.image, title_layout::kTitle.image, title_layout::kPlayButton.image,
              title_layout::kVideoButton.image};
    case Screen::level_screen:
      return levelImages();
    case Screen::spa_screen_playarea:
      return spaImages();
    case Screen::Makeup_screen_playarea:
      return makeupImages();
    case Screen::Dressup_playarea:
      return dressupImages();
  }
  // Reached only by a value outside the enum; with no default case above, the compiler can warn
  // when a new Screen is not handled.
  return {};
}

}  // namespace scene_flow
