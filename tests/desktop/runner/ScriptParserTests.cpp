// The script language: every command read into its values, comments and blank lines skipped,
// and each kind of malformed line refused with its line number and a message saying what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "desktop/Script.hpp"
#include "support/CaseNames.hpp"
#include "support/TestFolders.hpp"

namespace {

using desktop::CommandKind;
using desktop::parseScript;

TEST(ScriptParsing, ReadsEveryCommandWithItsValues) {
  const auto script = parseScript(
      "# a tour\n"
      "\n"
      "at 0 down 1 2\n"
      "at 0.5 move 3.5 -4\n"
      "  at 0.5   up 5 6   # same time is fine\n"
      "at 1 tap 384 512\n"
      "at 1.25 drag 10 20 30 40 0.5\n"
      "at 2 key back\n"
      "at 2 key other\n"
      "at 3 background\n"
      "at 4e0 foreground\n"
      "at 5 shot out/title.PNG\n"
      "at 6 dump\r\n"
      "at 7 quit");
  ASSERT_TRUE(script.ok()) << script.error->describe();
  ASSERT_EQ(script.commands.size(), 12u);

  const auto& c = script.commands;
  EXPECT_EQ(c[0].kind, CommandKind::Down);
  EXPECT_EQ(c[0].from, engine::Vec2(1, 2));
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].kind, CommandKind::Move);
  EXPECT_DOUBLE_EQ(c[1].time, 0.5);
  EXPECT_EQ(c[1].from, engine::Vec2(3.5f, -4));
  EXPECT_EQ(c[2].kind, CommandKind::Up);
  EXPECT_EQ(c[2].line, 5);
  EXPECT_EQ(c[3].kind, CommandKind::Tap);
  EXPECT_EQ(c[3].from, engine::Vec2(384, 512));
  EXPECT_EQ(c[4].kind, CommandKind::Drag);
  EXPECT_EQ(c[4].from, engine::Vec2(10, 20));
  EXPECT_EQ(c[4].to, engine::Vec2(30, 40));
  EXPECT_DOUBLE_EQ(c[4].seconds, 0.5);
  EXPECT_EQ(c[5].kind, CommandKind::KeyBack);
  EXPECT_EQ(c[6].kind, CommandKind::KeyOther);
  EXPECT_EQ(c[7].kind, CommandKind::Background);
  EXPECT_EQ(c[8].kind, CommandKind::Foreground);
  EXPECT_DOUBLE_EQ(c[8].time, 4.0);
  EXPECT_EQ(c[9].kind, CommandKind::Shot);
  EXPECT_EQ(c[9].file, "out/title.PNG");
  EXPECT_EQ(c[10].kind, CommandKind::Dump);
  EXPECT_EQ(c[11].kind, CommandKind::Quit);
  EXPECT_EQ(c[11].line, 14);
}

TEST(ScriptParsing, EmptyAndCommentOnlyTextsAreEmptyScripts) {
  for (const char* text : {"", "\n\n", "# nothing\n   # at all\n", "\t \r\n"}) {
    const auto script = parseScript(text);
    EXPECT_TRUE(script.ok()) << text;
    EXPECT_TRUE(script.commands.empty()) << text;
  }
}

struct Malformed {
  const char* text;
  int line;
  const char* message;
};

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScript, IsRefusedWithItsLineAndReason) {
  const Malformed& m = GetParam();
  const auto script = parseScript(m.text);
  ASSERT_FALSE(script.ok()) << m.text;
  EXPECT_TRUE(script.commands.empty()) << "nothing of a bad script is used";
  EXPECT_EQ(script.error->line, m.line) << m.text;
  EXPECT_EQ(script.error->message, m.message) << m.text;
  EXPECT_EQ(script.error->describe(), "line " + std::to_string(m.line) + ": " + m.message);
}

INSTANTIATE_TEST_SUITE_P(
    EachMistake, MalformedScript,
    ::testing::Values(
        Malformed{"tap 1 2", 1, "expected \"at T <command>\", found \"tap\""},
        Malformed{"at 1 tap 1 2\n\n# fine so far\nat", 4, "\"at\" needs a time in seconds"},
        Malformed{"at soon tap 1 2", 1, "bad time \"soon\" (seconds, e.g. 12.5)"},
        Malformed{"at 1.5s tap 1 2", 1, "bad time \"1.5s\" (seconds, e.g. 12.5)"},
        Malformed{"at nan dump", 1, "bad time \"nan\" (seconds, e.g. 12.5)"},
        Malformed{"at inf dump", 1, "bad time \"inf\" (seconds, e.g. 12.5)"},
        Malformed{"at -1 dump", 1, "time -1 is negative"},
        Malformed{"at 1", 1, "missing command after the time"},
        Malformed{"at 1 # only a comment after the time", 1, "missing command after the time"},
        Malformed{"at 1 jump 1 2", 1, "unknown command \"jump\""},
        Malformed{"at 1 TAP 1 2", 1, "unknown command \"TAP\""},
        Malformed{"at 1 tap 1", 1, "tap needs 2 numbers (X Y), got 1"},
        Malformed{"at 1 down 1 2 3", 1, "down needs 2 numbers (X Y), got 3"},
        Malformed{"at 1 move", 1, "move needs 2 numbers (X Y), got 0"},
        Malformed{"at 1 up x 2", 1, "bad number \"x\" in up"},
        Malformed{"at 1 tap 1 0x10", 1, "bad number \"0x10\" in tap"},
        Malformed{"at 1 drag 1 2 3 4", 1, "drag needs 5 numbers (X1 Y1 X2 Y2 SECONDS), got 4"},
        Malformed{"at 1 drag 1 2 3 4 0", 1, "drag needs a duration above 0 seconds, got 0"},
        Malformed{"at 1 drag 1 2 3 4 -1", 1, "drag needs a duration above 0 seconds, got -1"},
        Malformed{"at 1 key", 1, "key needs one key name: back or other"},
        Malformed{"at 1 key back now", 1, "key needs one key name: back or other"},
        Malformed{"at 1 key enter", 1, "unknown key \"enter\" (back or other)"},
        Malformed{"at 1 shot", 1, "shot needs one file name ending in .png"},
        Malformed{"at 1 shot title.jpg", 1, "shot needs one file name ending in .png"},
        Malformed{"at 1 shot .png", 1, "shot needs one file name ending in .png"},
        Malformed{"at 1 shot my title.png", 1, "shot needs one file name ending in .png"},
        Malformed{"at 1 dump all", 1, "dump takes nothing after it"},
        Malformed{"at 1 quit now", 1, "quit takes nothing after it"},
        Malformed{"at 1 background 2", 1, "background takes nothing after it"},
        Malformed{"at 5 dump\nat 5 dump\n# later\nat 4.999 dump", 4,
                  "time 4.999 is before the time of line 2 (times never go backwards)"},
        // A run waiting for these would never end; points this far are in no screen.
        Malformed{"at 1e9 quit", 1, "time 1e9 is beyond a day of play (86400 s)"},
        Malformed{"at 1e300 quit", 1, "time 1e300 is beyond a day of play (86400 s)"},
        Malformed{"at 1 drag 1 2 3 4 86400.5", 1, "drag duration 86400.5 is beyond a day of play (86400 s)"},
        Malformed{"at 1 drag 1 1 1e300 1 1", 1, "coordinate 1e300 in drag is beyond +-1000000 points"},
        Malformed{"at 1 tap 1e39 5", 1, "coordinate 1e39 in tap is beyond +-1000000 points"},
        Malformed{"at 1 down 0 -1000000.5", 1, "coordinate -1000000.5 in down is beyond +-1000000 points"}),
    testsupport::NamedAfter<&Malformed::text>{});

// What a refusal shows of a hostile line: escaped and cut, so the message is one short line that
// sends the terminal nothing.
TEST(ScriptParsing, ARefusalEchoesHostileWordsEscapedAndCut) {
  // A well-formed number of 15 MiB (its value `whole`), and the 48 bytes a message shows of it.
  const auto huge = [](const std::string& whole) { return whole + "." + std::string((15u << 20) - whole.size() - 1, '0'); };
  const auto cut = [](const std::string& whole) {
    return (whole + "." + std::string(27, '0')).substr(0, 28) + "\xe2\x80\xa6 (15728640 bytes)";
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"at 1 \x1b]0;owned\x07 1 2", "unknown command \"\\x1b]0;owned\\x07\""},
      {"at \x1b[2J tap 1 2", "bad time \"\\x1b[2J\" (seconds, e.g. 12.5)"},
      {"at 1 tap 1 2\xc2\x9b", "bad number \"2\\xc2\\x9b\" in tap"},
      {"at 1 tap 1 " + std::string(1u << 20, 'x'), "bad number \"" + std::string(29, 'x') + "\xe2\x80\xa6 (1048576 bytes)\" in tap"},
      {"at " + huge("99999") + " quit", "time " + cut("99999") + " is beyond a day of play (86400 s)"},
      {"at 1 tap 1 " + huge("2000000"), "coordinate " + cut("2000000") + " in tap is beyond +-1000000 points"},
      {"at 1 drag 1 2 3 4 " + huge("99999"), "drag duration " + cut("99999") + " is beyond a day of play (86400 s)"},
      {"at 5 dump\nat " + huge("4") + " dump",
       "time " + cut("4") + " is before the time of line 1 (times never go backwards)"},
  };
  for (const auto& [text, message] : cases) {
    const auto script = desktop::parseScript(text);
    ASSERT_FALSE(script.ok());
    EXPECT_EQ(script.error->message, message);
  }
}

TEST(ScriptParsing, TheLimitsThemselvesAreAllowed) {
  const auto script = desktop::parseScript("at 86400 drag -1000000 1000000 0 0 86400\n");
  ASSERT_TRUE(script.ok()) << script.error->describe();
  EXPECT_EQ(script.commands[0].from, (engine::Vec2{-1e6f, 1e6f}));
}

// The script fuzzer's seeds and every input it found troublesome: each is a script within the
// limits or a refusal naming a line, and reading it twice gives the same.
TEST(ScriptParsing, FuzzerSeedsAndFindingsParseOrAreRefusedWithALine) {
  std::size_t inputs = 0;
  for (const auto& folder : testsupport::fuzzInputFolders("fuzz_script_parser")) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      ++inputs;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const auto script = desktop::parseScript(text);
      EXPECT_EQ(script.commands, desktop::parseScript(text).commands) << entry.path();
      if (!script.ok()) {
        EXPECT_GE(script.error->line, 1) << entry.path();
        EXPECT_TRUE(script.commands.empty()) << entry.path();
        continue;
      }
      for (const auto& c : script.commands) {
        EXPECT_LE(c.time, 86400.0) << entry.path();
        EXPECT_LE(std::abs(c.from.x), 1e6f) << entry.path();
        EXPECT_LE(std::abs(c.to.y), 1e6f) << entry.path();
      }
    }
  }
  EXPECT_GE(inputs, 8u);
}

}  // namespace
