// quillaby_assetgen OUTPUT_DIR [--contact-sheet FILE] [--only TEXT]
//
// Collects every announced generator, draws the images on a pool of threads, writes them as PNG
// (with alpha) and writes the byte files, all into OUTPUT_DIR. The output depends only on the
// source: each file is produced on its own, and nothing of time or thread order goes into it.
// --contact-sheet also writes one overview PNG of all images with their names; --only limits the
// run to the files whose name contains TEXT (for working on a few drawings).
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Manifest.hpp"
#include "Registry.hpp"

namespace fs = std::filesystem;

namespace {

// A cell is 166 by 196 pixels: 150 for the picture, 8 of padding on each side, and 30 more in
// height for the label lines.
constexpr int kCellImage = 150;  // thumbnail box of the contact sheet
constexpr int kCellLabel = 30;   // two lines: the name and the size
constexpr int kCellPad = 8;
constexpr int kCellWidth = kCellImage + 2 * kCellPad;
constexpr int kCellHeight = kCellImage + kCellLabel + 2 * kCellPad;

struct Options {
  fs::path outputDir;
  fs::path contactSheet;
  std::string only;
};

// An option given last has no value after it, so it falls through to the final branch and the
// parse fails. The same happens with an unknown option, an empty argument or a second output
// directory. A repeated option keeps its last value.
bool parseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--contact-sheet" && i + 1 < argc) {
      options.contactSheet = argv[++i];
    } else if (arg == "--only" && i + 1 < argc) {
      options.only = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && options.outputDir.empty()) {
      options.outputDir = arg;
    } else {
      return false;
    }
  }
  return !options.outputDir.empty();
}

// The result of one image: whether it was written, and its thumbnail for the contact sheet.
struct ImageResult {
  bool ok = false;
  // Owned by whoever receives the result; main destroys it once the contact sheet is written. It
  // stays null when no sheet was asked for, when the entry was skipped or when its drawing threw.
  cairo_surface_t* thumbnail = nullptr;
};

cairo_surface_t* makeThumbnail(cairo_surface_t* image, int width, int height) {
  cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCellImage, kCellImage);
  cairo_t* cr = cairo_create(thumb);
  // Fits the longer side into the box but enlarges at most twofold. A 300 by 150 image gets scale
  // 0.5 and becomes 150 by 75; a 32 by 32 image stops at 64 by 64.
  const double scale = std::min(2.0, std::min(static_cast<double>(kCellImage) / width,
                                              static_cast<double>(kCellImage) / height));
  // The translation comes before the scaling, so the centring offset is in thumbnail pixels: 37.5
  // from the top for the 150 by 75 case.
  cairo_translate(cr, (kCellImage - width * scale) / 2.0, (kCellImage - height * scale) / 2.0);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the call that installs
  // that pattern.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return thumb;
}

// Runs on the worker threads. Each call draws on a surface and context of its own, and a failure
// is reported on stderr and returned as a result with ok still false, so the other jobs carry on.
ImageResult renderImage(const assetgen::ImageEntry& entry, const fs::path& dir, bool thumbnail) {
  ImageResult result;
  if (entry.width <= 0 || entry.height <= 0 || !entry.draw) {
    std::fprintf(stderr, "assetgen: \"%s\" has no size or no drawing; skipped\n",
                 entry.name.c_str());
    return result;
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
  cairo_t* cr = cairo_create(surface);
  try {
    // An exception that left a worker thread would end the whole program, so a std::exception
    // becomes one failed image here, with the context and the surface released on the way out.
    entry.draw(cr, entry.width, entry.height);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: drawing \"%s\" failed: %s\n", entry.name.c_str(), e.what());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return result;
  }
  // Cairo keeps the first error in the context and ignores later drawing calls, so one check after
  // the drawing is enough. It must come before the context is destroyed.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen: drawing \"%s\" left cairo in error: %s\n", entry.name.c_str(),
                 cairo_status_to_string(cairo_status(cr)));
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const fs::path file = dir / entry.name;
  const cairo_status_t written = cairo_surface_write_to_png(surface, file.c_str());
  if (written != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen: cannot write \"%s\": %s\n", file.c_str(),
                 cairo_status_to_string(written));
  } else {
    result.ok = true;
  }
  // The thumbnail gets its own copy of the pixels, so the full-size surface can be freed right
  // after. It is made even when the PNG could not be written.
  if (thumbnail) result.thumbnail = makeThumbnail(surface, entry.width, entry.height);
  cairo_surface_destroy(surface);
  return result;
}

bool writeFile(const assetgen::FileEntry& entry, const fs::path& dir) {
  std::vector<std::uint8_t> bytes;
  try {
    // The bytes are made in full before the file is opened, so a generator that throws leaves an
    // earlier file of that name untouched.
    bytes = entry.make();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: making \"%s\" failed: %s\n", entry.name.c_str(), e.what());
    return false;
  }
  const fs::path file = dir / entry.name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write \"%s\"\n", file.c_str());
    return false;
  }
  return true;
}

// Shrinks the font until the text fits the width, then draws it centred at (cx, baseline).
void centredLabel(cairo_t* cr, const std::string& text, double cx, double baseline, double width,
                  double size) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Width grows roughly in step with font size: text 200 wide at size 11 in a width of 150 is set
  // to 8.25. It is measured again because hinting can make the real width differ, and the centring
  // below uses that width.
  if (ext.x_advance > width) {
    cairo_set_font_size(cr, size * width / ext.x_advance);
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  cairo_move_to(cr, cx - ext.x_advance / 2.0, baseline);
  cairo_show_text(cr, text.c_str());
}

// The two vectors run in parallel: thumbs[i] belongs to order[i]. The surfaces are only borrowed
// and stay the caller's to free. An empty selection writes no sheet and counts as success.
bool writeContactSheet(const fs::path& file, const std::vector<const assetgen::ImageEntry*>& order,
                       const std::vector<cairo_surface_t*>& thumbs) {
  const int count = static_cast<int>(order.size());
  if (count == 0) return true;
  // The factor 1.6 makes the grid wider than it is tall. Ten images give sqrt(16) = 4 columns and,
  // rounding up, 3 rows, so the sheet is 664 by 588 pixels.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
  const int rows = (count + columns - 1) / columns;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kCellWidth,
                                                      rows * kCellHeight);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (int i = 0; i < count; ++i) {
    const double x = (i % columns) * kCellWidth + kCellPad;
    const double y = (i / columns) * kCellHeight + kCellPad;
    // A checkerboard under every picture, so white and transparent parts can be told apart.
    for (int cy = 0; cy < kCellImage; cy += 10) {
      for (int cx = 0; cx < kCellImage; cx += 10) {
        // Squares alternate by the parity of their column plus row: (0, 0) is light, (10, 0) dark
        // and (10, 10) light again. Fifteen squares of 10 fill the 150 box exactly.
        const bool dark = ((cx + cy) / 10) % 2 == 1;
        cairo_set_source_rgb(cr, dark ? 0.80 : 0.88, dark ? 0.80 : 0.88, dark ? 0.83 : 0.90);
        cairo_rectangle(cr, x + cx, y + cy, 10, 10);
        cairo_fill(cr);
      }
    }
    // An image without a thumbnail keeps its cell, with the bare checkerboard and its label, so a
    // failed drawing shows up as a gap.
    if (thumbs[static_cast<std::size_t>(i)]) {
      cairo_set_source_surface(cr, thumbs[static_cast<std::size_t>(i)], x, y);
      cairo_paint(cr);
    }
    const auto& e = *order[static_cast<std::size_t>(i)];
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.15);
    centredLabel(cr, e.name, x + kCellImage / 2.0, y + kCellImage + 12, kCellImage, 11);
    cairo_set_source_rgb(cr, 0.4, 0.35, 0.4);
    centredLabel(cr, std::to_string(e.width) + " x " + std::to_string(e.height),
                 x + kCellImage / 2.0, y + kCellImage + 25, kCellImage, 10);
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, file.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen: cannot write the contact sheet \"%s\": %s\n", file.c_str(),
                 cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArguments(argc, argv, options)) {
    std::fprintf(stderr, "usage: quillaby_assetgen OUTPUT_DIR [--contact-sheet FILE] [--only TEXT]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();

  assetgen::Registry registry;
  // Generators only register entries here; the draw and make callbacks run later, on the workers.
  // All registration has to be over before the names are counted and pointers to the entries are
  // taken.
  for (const auto& [name, fn] : assetgen::generators()) {
    if (fn) fn(registry);
  }

  // One name, one file: a second registration would silently overwrite the first.
  std::map<std::string, int> uses;
  // Images and byte files share one count because they land in the same directory.
  for (const auto& e : registry.images()) ++uses[e.name];
  for (const auto& e : registry.files()) ++uses[e.name];
  bool duplicated = false;
  for (const auto& [name, n] : uses) {
    if (n > 1) {
      std::fprintf(stderr, "assetgen: \"%s\" is registered %d times; every name must be unique\n",
                   name.c_str(), n);
      duplicated = true;
    }
  }
  if (duplicated) return 1;

  // Not fatal: the art is made by several people at once. The asset tests hold the line.
  std::vector<std::string> missing;
  // Compared with everything registered, not with the --only selection, so a partial run does not
  // report the filtered-out files as missing.
  for (const auto& name : assetgen::manifest()) {
    if (!uses.count(name)) missing.push_back(name);
  }
  if (!missing.empty()) {
    std::string list;
    for (std::size_t i = 0; i < missing.size() && i < 6; ++i) list += " \"" + missing[i] + "\"";
    std::fprintf(stderr, "assetgen: note: %zu files the game names are not made yet:%s%s\n",
                 missing.size(), list.c_str(), missing.size() > 6 ? " ..." : "");
  }
  const std::set<std::string> known(assetgen::manifest().begin(), assetgen::manifest().end());
  for (const auto& [name, n] : uses) {
    if (!known.count(name)) {
      std::fprintf(stderr, "assetgen: note: \"%s\" is made but the game never names it\n",
                   name.c_str());
    }
  }

  std::error_code ec;
  // With an error code the call does not throw, and a directory that already exists is no error.
  fs::create_directories(options.outputDir, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create \"%s\": %s\n", options.outputDir.c_str(),
                 ec.message().c_str());
    return 1;
  }

  std::vector<const assetgen::ImageEntry*> images;
  for (const auto& e : registry.images()) {
    // Without --only the search text is empty, which is found in every name, so everything is
    // selected.
    if (e.name.find(options.only) != std::string::npos) images.push_back(&e);
  }
  // Sorting by name fixes the order of the contact sheet, whatever order the generators ran in.
  // Names are unique by now, so there are no ties.
  std::sort(images.begin(), images.end(),
            [](const auto* a, const auto* b) { return a->name < b->name; });
  std::vector<const assetgen::FileEntry*> files;
  for (const auto& e : registry.files()) {
    if (e.name.find(options.only) != std::string::npos) files.push_back(&e);
  }

  const bool sheet = !options.contactSheet.empty();
  std::vector<ImageResult> imageResults(images.size());
  // The elements are char, not bool: vector<bool> packs several flags into one byte, and threads
  // writing neighbouring flags would race. Both result vectors get their full size up front, so
  // each job writes only its own element and needs no lock.
  std::vector<char> fileResults(files.size(), 0);
  const std::size_t jobs = images.size() + files.size();
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each job number to one thread only. With 3 files and 5 images,
    // jobs 0 to 2 are files, job 3 is image 0 and job 7 is image 4; a thread that draws 8 or more
    // stops.
    for (std::size_t j = next++; j < jobs; j = next++) {
      if (j < files.size()) {
        // Byte files (sounds above all) are the slowest single jobs: start them first.
        fileResults[j] = writeFile(*files[j], options.outputDir) ? 1 : 0;
      } else {
        const std::size_t i = j - files.size();
        imageResults[i] = renderImage(*images[i], options.outputDir, sheet);
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown; one worker is started even then.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  // The results may be read only after every thread has been joined.
  for (auto& t : pool) t.join();

  int failures = 0;
  for (const auto& r : imageResults) failures += r.ok ? 0 : 1;
  for (char r : fileResults) failures += r ? 0 : 1;

  if (sheet) {
    std::vector<cairo_surface_t*> thumbs;
    // Null thumbnails are kept in the list, so its indices still match those of images.
    for (const auto& r : imageResults) thumbs.push_back(r.thumbnail);
    if (!writeContactSheet(options.contactSheet, images, thumbs)) ++failures;
    for (auto* t : thumbs) {
      if (t) cairo_surface_destroy(t);
    }
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: %zu images and %zu files into %s in %.2f s on %u threads%s\n",
              images.size(), files.size(), options.outputDir.c_str(), seconds, threads,
              failures ? " (with failures)" : "");
  // Exit code 1 means that a file or the sheet failed, 2 a wrong command line. The manifest notes
  // do not affect it.
  return failures ? 1 : 0;
}
