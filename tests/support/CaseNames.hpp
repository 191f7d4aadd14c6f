// Names for the cases of a parameterised test, made from the labels the cases carry, so that a
// test list and a failure read "Cases/BoundingBox.IsTheAxisAlignedBoxOfTheTransformedContent/
// quarter_turn" rather than a dump of the parameter's bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace testsupport {

// GoogleTest takes letters, digits and '_' in a name: every run of other characters becomes one
// '_' (none at either end), and a minus sign (a '-' that starts a number) is spelt out, so that
// "at -1 dump" and "at 1 dump" stay apart while "Tree-1.png" is Tree_1_png.
inline std::string caseName(std::string_view label) {
  std::string name;
  bool gap = false;
  for (std::size_t i = 0; i < label.size(); ++i) {
    const auto c = static_cast<unsigned char>(label[i]);
    if (std::isalnum(c)) {
      if (gap && !name.empty()) name += '_';
      gap = false;
      name += static_cast<char>(c);
    } else if (c == '-' && (i == 0 || !std::isalnum(static_cast<unsigned char>(label[i - 1]))) &&
               i + 1 < label.size() && std::isdigit(static_cast<unsigned char>(label[i + 1]))) {
      if (!name.empty()) name += '_';
      gap = false;
      name += "minus";
    } else {
      gap = true;
    }
  }
  return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: each case is named after one member of its
// parameter (NamedAfter<&Case::label>{}), or after the parameter itself when that is a string
// (NamedAfter<>{}).
template <auto Member = nullptr>
struct NamedAfter {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    if constexpr (std::is_null_pointer_v<decltype(Member)>) {
      return caseName(info.param);
    } else {
      return caseName(info.param.*Member);
    }
  }
};

}  // namespace testsupport
