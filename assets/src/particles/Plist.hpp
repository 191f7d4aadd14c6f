// A tiny writer for the XML property lists of particle files: one flat dictionary of numbers,
// strings and booleans, keys in sorted order, numbers in their shortest exact form, so the same
// values always give the same bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace assetgen::particles {

class PlistDict {
 public:
  void setInteger(const std::string& key, std::int64_t value) { values_[key] = value; }
  void setReal(const std::string& key, double value) { values_[key] = value; }
  void setString(const std::string& key, std::string value) { values_[key] = std::move(value); }
  void setBool(const std::string& key, bool value) { values_[key] = value; }

  std::string toXml() const;

 private:
  std::map<std::string, std::variant<std::int64_t, double, std::string, bool>> values_;
};

}  // namespace assetgen::particles
