// Layouts as plain data: one row per node a screen creates, in creation order (which is also the
// drawing order among nodes of equal z). The screens build themselves by walking their rows; the
// art generator reads the same rows to place what it draws, so a position lives in one place.
//
// No engine types here on purpose: the generator includes these headers without the engine.
// Units: design points of the 768 x 1024 canvas (origin bottom-left, y up), unless a row is raw.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The design canvas every screen is laid out on.
inline constexpr float kCanvasWidth = 768.0f;
inline constexpr float kCanvasHeight = 1024.0f;

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

// How a node starts out.
enum class Start : std::uint8_t {
  Shown,
  Hidden,       // not visible
  Transparent,  // visible at opacity 0 (the masks that fade in)
};

// Whether a row's position goes through the layout factors (design) or is used as it stands.
enum class Place : std::uint8_t { Design, Raw };

struct NodeRow {
  const char* member;  // the member that keeps the node, and the name dumps show
  const char* image;   // image or particle file; null for a node without one
  Point at;
  Point k{1.0f, 1.0f};  // scale, as factors of the layout factors (x, y)
  int z = 0;
  Start start = Start::Shown;
  Point anchor{0.5f, 0.5f};
  Place place = Place::Design;
};

// "lens_use_%d.png" with 3 is "lens_use_3.png"; "pimple_%d" with 3 is "pimple_3".
inline std::string numbered(const char* pattern, int index) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, index);
  return name;
}

// Adds a row's image to a list of the images a screen shows. Rows name particle files too; those
// are not images and are left out, as is a row without a file.
inline void addImage(std::vector<std::string>& files, const char* name) {
  if (name != nullptr && std::string_view(name).ends_with(".png")) files.emplace_back(name);
}

// Adds pattern 1 .. count ("lens_use_%d.png").
inline void addNumbered(std::vector<std::string>& files, const char* pattern, int count) {
  for (int k = 1; k <= count; ++k) files.push_back(numbered(pattern, k));
}

}  // namespace layout
