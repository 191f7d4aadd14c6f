// The asset generator's catalogue: every drawing, sound and particle file registers itself here,
// and the generator's main program writes them all into the asset folder.
// Images are drawn with cairo into a transparent ARGB canvas of the given size in pixels
// (one pixel is one design point in the game). Other files are produced as raw bytes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

using DrawFunction = std::function<void(cairo_t* cr, int width, int height)>;
using BytesFunction = std::function<std::vector<std::uint8_t>()>;

struct ImageEntry {
  std::string name;  // file name in the asset folder, exactly as the game names it
  int width = 0;
  int height = 0;
  DrawFunction draw;
};

struct FileEntry {
  std::string name;
  BytesFunction make;
};

class Registry {
 public:
  void image(std::string name, int width, int height, DrawFunction draw);
  void file(std::string name, BytesFunction make);

  const std::vector<ImageEntry>& images() const { return images_; }
  const std::vector<FileEntry>& files() const { return files_; }

 private:
  std::vector<ImageEntry> images_;
  std::vector<FileEntry> files_;
};

// Each source file of the generator adds its assets through one function, announced with
// a static object: `static const bool registered = assetgen::addGenerator("ui", &registerUi);`
using GeneratorFunction = void (*)(Registry&);
bool addGenerator(const char* name, GeneratorFunction fn);

// All announced generators, ordered by name so that the output does not depend on link order.
std::vector<std::pair<std::string, GeneratorFunction>> generators();

}  // namespace assetgen
