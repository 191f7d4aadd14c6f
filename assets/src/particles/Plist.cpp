/*
 * Writes the dictionary as XML text in the map's key order, choosing each element by the type its
 * variant holds, with bool as the last remaining case.
 */
#include "particles/Plist.hpp"

#include <charconv>
#include <cmath>

namespace assetgen::particles {

namespace {

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      // Each character is replaced once, so the ampersands of the entities are not escaped again.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string formatReal(double value) {
  // XML plist readers expect a number, and to_chars would write inf or nan here.
  if (!std::isfinite(value)) value = 0.0;
  char buffer[32];
  // Without a precision this gives the shortest text that reads back as the same double, at most
  // 24 characters, so the buffer suffices. 0.1 stays 0.1, while 3.0 comes out as 3 and gains its
  // .0 below.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Keep it a real number to a reader that looks at the text.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string PlistDict::toXml() const {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : values_) {
    xml += "\t<key>" + escaped(key) + "</key>\n\t";
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      xml += "<integer>" + std::to_string(*integer) + "</integer>\n";
    } else if (const auto* real = std::get_if<double>(&value)) {
      xml += "<real>" + formatReal(*real) + "</real>\n";
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      xml += "<string>" + escaped(*text) + "</string>\n";
    } else {
      xml += std::get<bool>(value) ? "<true/>\n" : "<false/>\n";
    }
  }
  xml += "</dict>\n</plist>\n";
  return xml;
}

}  // namespace assetgen::particles
