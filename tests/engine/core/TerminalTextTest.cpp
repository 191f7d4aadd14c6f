// What the program prints of text from outside: escaped so that nothing in it drives the
// terminal, cut so that a line stays a line, and plain text left exactly as it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TerminalText.hpp"
#include "support/CaseNames.hpp"

namespace {

using engine::printable;

struct Shown {
  const char* label;
  std::string text;
  std::string printed;
};

class PrintableText : public ::testing::TestWithParam<Shown> {};

TEST_P(PrintableText, IsEscapedAndKeepsWhatIsPlain) {
  const Shown& c = GetParam();
  EXPECT_EQ(printable(c.text, 64), c.printed);
  EXPECT_EQ(engine::isPrintableAsIs(c.text, 64), c.printed == c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableText,
    ::testing::Values(
        Shown{"plain", "x= 170.000000  y = 700.000000", "x= 170.000000  y = 700.000000"},
        Shown{"utf8", "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x8e\x80", "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x8e\x80"},
        Shown{"escape_sequence", "\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        Shown{"newline_and_return", "one\ntwo\rthree\t", "one\\x0atwo\\x0dthree\\x09"},
        Shown{"nul_and_del", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        // U+009B is CSI to a terminal that obeys C1 controls; a lone 0x9b is no UTF-8 at all.
        Shown{"c1_control", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
        Shown{"stray_bytes", "\x9b\xff\xc3", "\\x9b\\xff\\xc3"},
        Shown{"overlong_and_surrogate", "\xc0\xaf\xed\xa0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"}),
    testsupport::NamedAfter<&Shown::label>{});

TEST(PrintableText, ALongTextIsCutAtACharacterAndSaysHowLongItWas) {
  const std::string huge(15u << 20, '7');
  const std::string shown = printable(huge, 48);
  EXPECT_LE(shown.size(), 48u);
  EXPECT_EQ(shown, std::string(48 - 20, '7').append("\xe2\x80\xa6 (15728640 bytes)"));

  // The cut never splits a character or an escape.
  std::string accents;
  for (int i = 0; i < 40; ++i) accents += "\xc3\xa9\x1b";
  const std::string cut = printable(accents, 64);
  EXPECT_LE(cut.size(), 64u);
  const std::string head = cut.substr(0, cut.find("\xe2\x80\xa6"));
  EXPECT_EQ(head, printable(head, 64)) << "the head is whole characters";
  EXPECT_EQ(head.substr(head.size() - 4), "\\x1b");
  EXPECT_NE(cut.find("(120 bytes)"), std::string::npos);

  // Exactly at the limit is not cut.
  EXPECT_EQ(printable(std::string(64, 'a'), 64), std::string(64, 'a'));
}

}  // namespace
