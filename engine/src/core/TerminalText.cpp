#include "engine/core/TerminalText.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// The length of the well-formed UTF-8 character at the start of `s`, or 0 when it is none.
std::size_t utf8Length(std::string_view s) {
  const auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, lowest = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, lowest = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, lowest = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  std::uint32_t code = lead & (0x7fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3fu);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code < lowest || code > 0x10ffff || surrogate ? 0 : length;
}

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xf];
  }
}

// The length of the character at the start of `s` when it is printed as it is, else 0.
std::size_t plainLength(std::string_view s) {
  const auto lead = static_cast<std::uint8_t>(s[0]);
  if (lead < 0x80) return lead < 0x20 || lead == 0x7f ? 0 : 1;
  const std::size_t length = utf8Length(s);
  // U+0080 to U+009F: C1 controls, which some terminals obey as escape sequences.
  const bool c1 = length == 2 && lead == 0xc2 && static_cast<std::uint8_t>(s[1]) < 0xa0;
  return c1 ? 0 : length;
}

// The next character of `s` as it is printed: itself, or its bytes escaped.
std::size_t appendNext(std::string& out, std::string_view s) {
  if (const std::size_t length = plainLength(s); length != 0) {
    out.append(s.substr(0, length));
    return length;
  }
  // A control, or a byte of no character: each of its bytes escaped. A well-formed C1 control
  // is escaped whole, so its second byte is not taken for a character of its own.
  const std::size_t length = std::max<std::size_t>(1, utf8Length(s));
  appendEscaped(out, s.substr(0, length));
  return length;
}

}  // namespace

bool isPrintableAsIs(std::string_view text, std::size_t maxBytes) {
  if (text.size() > maxBytes) return false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = plainLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string printable(std::string_view text, std::size_t maxBytes) {
  if (isPrintableAsIs(text, maxBytes)) return std::string(text);
  const std::string marker = "\xe2\x80\xa6 (" + std::to_string(text.size()) + " bytes)";
  const std::size_t budget = maxBytes > marker.size() ? maxBytes - marker.size() : 0;
  std::string out;
  std::size_t cutAt = std::string::npos;  // where the cut text ends, once the budget is passed
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t before = out.size();
    i += appendNext(out, text.substr(i));
    if (cutAt == std::string::npos && out.size() > budget) cutAt = before;
    if (out.size() > maxBytes) {
      out.resize(cutAt);
      return out + marker;
    }
  }
  return out;
}

}  // namespace engine
