// The demo tour the program carries is its script file as it stands, and it parses.
#include <gtest/gtest.h>

#include "ShippedScript.hpp"
#include "desktop/DemoTour.hpp"
#include "support/TestFolders.hpp"

TEST(DemoTour, IsItsScriptFileByteForByte) {
  // A stale copy (the file edited, the program not rebuilt from it) shows here.
  EXPECT_EQ(desktop::demoTourScript(), tour::readFile(testsupport::scriptFolder() / "demo-tour.txt"));
  const auto script = desktop::parseScript(desktop::demoTourScript());
  ASSERT_TRUE(script.ok()) << script.error->describe();
}
