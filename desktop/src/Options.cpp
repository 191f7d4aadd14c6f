/*
 * Turns the command line's words into Options and holds the text that --help prints. parseOptions
 * reads the words once from left to right, a flag that takes a value consuming the word after it,
 * and checks which flags may go together only after the last word. The first problem ends the
 * parse, and its message comes back in the result's error, which the caller has to look at before
 * using the options. Paths are stored as given; nothing here looks at the disk.
 */
#include "desktop/Options.hpp"

#include <charconv>
#include <string>

namespace desktop {
namespace {

// A mebibyte count that still fits a byte count on any machine the game runs on (1 TiB).
constexpr std::uint64_t kMaxImageBudgetMiB = std::uint64_t{1} << 20;

}  // namespace

// A flag given twice keeps its last value, so "--seed 1 --seed 2" yields 2. --help does not end
// the parse: an unknown word after it is still an error.
ParsedOptions parseOptions(const std::vector<std::string_view>& args) {
  ParsedOptions result;
  Options& o = result.options;
  // Hands back a copy of the whole result, so flags read before the bad word stay set beside the
  // error.
  auto fail = [&result](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The word after a flag is its value, even when it starts with "-".
    auto value = [&]() -> std::optional<std::string_view> {
      // An empty word counts as a missing value and leaves i alone. Otherwise ++i moves the loop
      // past the value, so that it is not read again as a flag: "--data --demo" sets the path
      // "--demo" and asks for no demo. Each call consumes a word, so a branch calls this once and
      // keeps the result.
      if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--demo") {
      o.demo = true;
    } else if (arg == "--frame-report") {
      o.frameReport = true;
    } else if (arg == "--assets" || arg == "--data" || arg == "--script" || arg == "--shots") {
      const auto v = value();
      if (!v) return fail(std::string(arg) + " needs a path");
      std::filesystem::path path{std::string(*v)};
      if (arg == "--assets") o.assets = path;
      if (arg == "--data") o.data = path;
      if (arg == "--script") o.script = path;
      if (arg == "--shots") o.shots = path;
    } else if (arg == "--seed" || arg == "--monkey") {
      const auto v = value();
      if (!v) return fail(std::string(arg) + " needs a number");
      std::uint64_t number = 0;
      // from_chars stops at the first character it cannot use, so ptr has to reach the end of the
      // word: "12x" reads as 12, leaves ptr at the x and is refused. A sign in front or a number
      // past 64 bits sets ec instead.
      auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), number);
      if (ec != std::errc() || ptr != v->data() + v->size()) {
        return fail(std::string(arg) + " needs a whole number from 0 to 18446744073709551615, got \"" + std::string(*v) + "\"");
      }
      (arg == "--seed" ? o.seed : o.monkey) = number;
    } else if (arg == "--image-budget") {
      const auto v = value();
      std::uint64_t mib = 0;
      // Without a value the empty result carries no error code, so only the !v test below catches
      // the missing word; it also has to come first there, because the later tests read through v.
      const auto [ptr, ec] = v ? std::from_chars(v->data(), v->data() + v->size(), mib) : std::from_chars_result{};
      if (!v || ec != std::errc() || ptr != v->data() + v->size() || mib < 1 || mib > kMaxImageBudgetMiB) {
        return fail("--image-budget needs a whole number of MiB from 1 to " + std::to_string(kMaxImageBudgetMiB) +
                    (v ? ", got \"" + std::string(*v) + "\"" : std::string()));
      }
      o.imageBudgetMiB = mib;
    } else {
      return fail("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  // Checked after the loop so that the order of the flags does not matter.
  if (o.demo && o.script) {
    return fail("--demo and --script cannot be combined: the demo is a script of its own");
  }
  // Tests whether --monkey was given, not its number: "--monkey 0 --demo" is refused too.
  if (o.monkey && (o.demo || o.script)) {
    return fail("--monkey plays on its own: it cannot be combined with --demo or --script");
  }
  return result;
}

// Only the usage line takes the program's name. Flags, defaults and exit codes are written out by
// hand, so a change to parseOptions or to the codes the program returns needs the same change
// here.
std::string helpText(std::string_view program) {
  const std::string p(program);
  return "Usage: " + p + " [options]\n"
         "\n"
         "Plays Quillaby in a window (768 x 1024 design points, scaled down to fit the screen).\n"
         "The left mouse button or a finger is the touch; Escape, Backspace and the Android back\n"
         "key are the back key; minimising or leaving the window pauses the game.\n"
         "Without a display it says so and plays the demo tour headless.\n"
         "\n"
         "Options:\n"
         "  --help, -h       this text\n"
         "  --assets DIR     the folder of images, sounds and particle files\n"
         "                   (default: the build's asset folder, else assets/ next to the program)\n"
         "  --data DIR       the writable folder (the dress-up photo, demo screenshots); created\n"
         "                   if missing (default: $XDG_DATA_HOME/quillaby or\n"
         "                   ~/.local/share/quillaby)\n"
         "  --seed N         fixes the random source (a whole number), so that runs repeat\n"
         "  --headless       no window and no sound device: fixed frames of 1/60 s as fast as\n"
         "                   the machine allows; every event is printed on standard output as\n"
         "                   \"[  12.017] log: ...\". With neither --script nor --demo it plays\n"
         "                   the demo tour\n"
         "  --script FILE    plays the script FILE (in the window, or headless with --headless)\n"
         "                   and exits when it ends; a malformed script stops before the start\n"
         "                   with its line number and exit code 2. Commands, one per line\n"
         "                   (T: seconds since launch, X Y: design points, # starts a comment):\n"
         "                     at T down X Y | move X Y | up X Y | tap X Y\n"
         "                     at T drag X1 Y1 X2 Y2 SECONDS\n"
         "                     at T key back | key other | background | foreground\n"
         "                     at T shot FILE.png | dump | quit\n"
         "  --demo           plays the built-in tour of every screen and saves a screenshot of\n"
         "                   each; the folder is named at the end\n"
         "  --shots DIR      where screenshots go (relative shot names of a script, the demo's\n"
         "                   pictures; default for the demo: a fresh folder in the writable folder)\n"
         "  --monkey EVENTS  plays EVENTS random taps, drags, keys and pauses headless (from\n"
         "                   --seed), checking the scene flow, input locks and node counts; prints\n"
         "                   one summary line, or the first violation and how to replay it (exit 1)\n"
         "  --frame-report   in a window, prints at the end how long the first frame took to\n"
         "                   show after the program started and the longest frames\n"
         "  --image-budget MIB\n"
         "                   the memory decoded images may take together, in MiB (default\n"
         "                   1024); past it, images no screen shows are let go, and an image\n"
         "                   that still does not fit is left out with a log line\n"
         "\n"
         "Exit codes: 0 done, 1 the game could not start (an asset folder without the game's\n"
         "files) or the monkey found a violation, 2 bad arguments, or a script that cannot be read\n"
         "or is malformed, 130 and 143 a headless run stopped by SIGINT or SIGTERM.\n";
}

}  // namespace desktop
