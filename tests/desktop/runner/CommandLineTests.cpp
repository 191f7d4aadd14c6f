// The command line: every flag read into its value, bad command lines refused with a reason,
// and the help text naming every flag; the writable folder's XDG default.
#include <gtest/gtest.h>

#include <fstream>

#include "desktop/DataFolder.hpp"
#include "desktop/Options.hpp"
#include "support/EngineTest.hpp"

namespace {

using desktop::parseOptions;

TEST(CommandLine, ReadsEveryFlag) {
  const auto parsed = parseOptions({"--assets", "a", "--data", "d", "--seed", "42", "--headless", "--script", "s.txt",
                                    "--shots", "out"});
  ASSERT_FALSE(parsed.error) << *parsed.error;
  const auto& o = parsed.options;
  EXPECT_EQ(o.assets, std::filesystem::path("a"));
  EXPECT_EQ(o.data, std::filesystem::path("d"));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
  EXPECT_EQ(o.shots, std::filesystem::path("out"));
  EXPECT_FALSE(o.demo);
  EXPECT_FALSE(o.help);

  EXPECT_TRUE(parseOptions({"--demo"}).options.demo);
  EXPECT_TRUE(parseOptions({"-h"}).options.help);
  EXPECT_EQ(parseOptions({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
  EXPECT_EQ(parseOptions({"--headless", "--monkey", "1000000"}).options.monkey, 1000000u);
  EXPECT_EQ(parseOptions({"--image-budget", "256"}).options.imageBudgetMiB, 256u);
  EXPECT_FALSE(parseOptions({}).error);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
      {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
      {{"--script"}, "--script needs a path"},
      {{"--assets", ""}, "--assets needs a path"},
      {{"--seed"}, "--seed needs a number"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, got \"-1\""},
      {{"--seed", "12x"}, "--seed needs a whole number from 0 to 18446744073709551615, got \"12x\""},
      {{"--seed", "18446744073709551616"},
       "--seed needs a whole number from 0 to 18446744073709551615, got \"18446744073709551616\""},
      {{"--demo", "--script", "s"}, "--demo and --script cannot be combined: the demo is a script of its own"},
      {{"--monkey"}, "--monkey needs a number"},
      {{"--monkey", "many"}, "--monkey needs a whole number from 0 to 18446744073709551615, got \"many\""},
      {{"--monkey", "5", "--script", "s"}, "--monkey plays on its own: it cannot be combined with --demo or --script"},
      {{"--image-budget"}, "--image-budget needs a whole number of MiB from 1 to 1048576"},
      {{"--image-budget", "0"}, "--image-budget needs a whole number of MiB from 1 to 1048576, got \"0\""},
      {{"--image-budget", "1048577"}, "--image-budget needs a whole number of MiB from 1 to 1048576, got \"1048577\""},
  };
  for (const auto& [args, message] : cases) {
    const auto parsed = parseOptions(args);
    ASSERT_TRUE(parsed.error) << message;
    EXPECT_EQ(*parsed.error, message);
  }
}

TEST(CommandLine, HelpNamesEveryFlag) {
  const std::string help = desktop::helpText("quillaby");
  for (const char* flag : {"--help", "--assets DIR", "--data DIR", "--seed N", "--headless", "--script FILE", "--demo",
                           "--shots DIR", "--monkey EVENTS", "--image-budget MIB"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }
}

TEST(WritableFolder, FollowsTheXdgDataHome) {
  EXPECT_EQ(desktop::defaultDataFolder("/xdg", "/home/u"), std::filesystem::path("/xdg/quillaby"));
  EXPECT_EQ(desktop::defaultDataFolder(nullptr, "/home/u"), std::filesystem::path("/home/u/.local/share/quillaby"));
  // A relative or empty data home does not count.
  EXPECT_EQ(desktop::defaultDataFolder("rel", "/home/u"), std::filesystem::path("/home/u/.local/share/quillaby"));
  EXPECT_EQ(desktop::defaultDataFolder("", "/home/u"), std::filesystem::path("/home/u/.local/share/quillaby"));
  EXPECT_EQ(desktop::defaultDataFolder(nullptr, nullptr).filename(), "quillaby");
}

TEST(WritableFolder, IsCreatedWhenMissingAndAFolderThatRefusesIsLoggedOnce) {
  testsupport::TempFolder temp;
  engine::HeadlessDriver driver;
  const auto fresh = temp.path() / "a" / "b";
  EXPECT_TRUE(desktop::prepareWritableFolder(fresh));
  EXPECT_TRUE(std::filesystem::is_directory(fresh));
  EXPECT_TRUE(std::filesystem::is_empty(fresh)) << "the probe file is removed";
  EXPECT_TRUE(driver.lines("log:").empty());

  // A plain file where the folder should be: nothing can go in, whoever runs the test.
  const auto blocked = temp.path() / "file";
  std::ofstream(blocked) << "x";
  EXPECT_FALSE(desktop::prepareWritableFolder(blocked / "quillaby"));
  EXPECT_EQ(driver.lines("log:").size(), 1u);
}

}  // namespace
