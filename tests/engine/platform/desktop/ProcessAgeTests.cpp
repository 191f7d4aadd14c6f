// The process's start read from the kernel's stat line, whatever the program's name holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/platform/desktop/ProcessAge.hpp"

using engine::desktop::startTicksOfStatLine;

namespace {

// Fields 3 to 21 as a real line has them, then the start time and a few more.
constexpr const char* kAfterName = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 %s 19 20 21";

std::string statLine(const std::string& name, const std::string& start) {
  char rest[128];
  std::snprintf(rest, sizeof rest, kAfterName, start.c_str());
  return "4242 (" + name + ")" + rest;
}

TEST(ProcessAge, TheStartTimeIsTheTwentySecondFieldWhateverTheNameHolds) {
  for (const char* name : {"quillaby", "a b c", "x) (y", ") 1 2 3 (", ""}) {
    EXPECT_EQ(startTicksOfStatLine(statLine(name, "123456")), 123456u) << name;
  }
}

TEST(ProcessAge, LinesThatAreNotStatLinesGiveNoStart) {
  for (const std::string& line : {std::string(""), std::string("no name here"), std::string("1 (x) S 1 2"),
                                  statLine("x", "12a"), statLine("x", "-5")}) {
    EXPECT_EQ(startTicksOfStatLine(line), std::nullopt) << line;
  }
}

TEST(ProcessAge, ThisProcessStartedBeforeNowAndNotLongAgo) {
  const std::optional<double> age = engine::desktop::processAgeSeconds();
  ASSERT_TRUE(age.has_value());
  EXPECT_GE(*age, 0.0);
  EXPECT_LT(*age, 24 * 3600.0);
}

}  // namespace
