#include "PlistDepth.hpp"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::particles {
namespace {

Nesting xmlNesting(std::string_view text, int limit) {
  int depth = 0;
  std::size_t i = 0;
  // Skips to just past `end`, or to the end of the text.
  auto skipPast = [&](std::string_view end) {
    const std::size_t at = text.find(end, i);
    i = at == std::string_view::npos ? text.size() : at + end.size();
  };
  while ((i = text.find('<', i)) != std::string_view::npos) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!--")) {
      i += 4;
      skipPast("-->");
    } else if (rest.starts_with("<![CDATA[")) {
      i += 9;
      skipPast("]]>");
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      i += 2;
      skipPast(">");
    } else if (rest.starts_with("</")) {
      depth = depth > 0 ? depth - 1 : 0;
      i += 2;
      skipPast(">");
    } else {
      const std::size_t close = text.find('>', i);
      if (close == std::string_view::npos) break;
      if (text[close - 1] != '/' && ++depth > limit) return Nesting::TooDeep;
      i = close + 1;
    }
  }
  return Nesting::WithinLimit;
}

// The binary format: "bplist00", objects, a table of their offsets, and a 32-byte trailer giving
// the table's integer sizes, the object count, the top object and where the table starts.
class BinaryPlist {
 public:
  explicit BinaryPlist(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  Nesting measure(int limit) const {
    if (bytes_.size() < 8 + 32) return Nesting::Unreadable;
    const std::uint8_t* trailer = bytes_.data() + bytes_.size() - 32;
    offsetSize_ = trailer[6];
    refSize_ = trailer[7];
    const std::uint64_t count = be(trailer + 8, 8);
    const std::uint64_t top = be(trailer + 16, 8);
    tableAt_ = be(trailer + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || top >= count) return Nesting::Unreadable;
    if (tableAt_ > bytes_.size() || count > (bytes_.size() - tableAt_) / offsetSize_) return Nesting::Unreadable;
    count_ = count;
    // Deepest level each object was reached at; visiting again only when deeper keeps the walk
    // linear in objects times the limit, and a cycle runs past the limit.
    std::vector<int> reached(static_cast<std::size_t>(count), -1);
    std::vector<std::pair<std::uint64_t, int>> stack{{top, 1}};
    while (!stack.empty()) {
      const auto [object, depth] = stack.back();
      stack.pop_back();
      if (depth <= reached[static_cast<std::size_t>(object)]) continue;
      reached[static_cast<std::size_t>(object)] = depth;
      std::uint64_t at = 0, refs = 0;
      if (!containerRefs(object, at, refs)) return Nesting::Unreadable;
      if (refs == 0) continue;
      if (depth >= limit) return Nesting::TooDeep;
      for (std::uint64_t k = 0; k < refs; ++k) {
        const std::uint64_t child = be(bytes_.data() + at + k * refSize_, refSize_);
        if (child >= count_) return Nesting::Unreadable;
        stack.emplace_back(child, depth + 1);
      }
    }
    return Nesting::WithinLimit;
  }

 private:
  std::uint64_t be(const std::uint8_t* p, unsigned size) const {
    std::uint64_t v = 0;
    for (unsigned k = 0; k < size; ++k) v = (v << 8) | p[k];
    return v;
  }

  // For a container: where its references start and how many there are (a dictionary's keys
  // and values both); 0 references for anything else. False when the object runs off the data.
  bool containerRefs(std::uint64_t object, std::uint64_t& at, std::uint64_t& refs) const {
    const std::uint64_t offset = be(bytes_.data() + tableAt_ + object * offsetSize_, offsetSize_);
    if (offset >= tableAt_) return false;
    const std::uint8_t marker = bytes_[offset];
    const unsigned type = marker >> 4;
    refs = 0;
    if (type != 0xA && type != 0xC && type != 0xD) return true;
    std::uint64_t length = marker & 0x0f;
    at = offset + 1;
    if (length == 0x0f) {
      // The length is an integer object of its own: 0x1n, then 2^n big-endian bytes.
      if (at >= tableAt_ || (bytes_[at] >> 4) != 0x1) return false;
      const unsigned size = 1u << (bytes_[at] & 0x0f);
      if (size > 8 || tableAt_ - at - 1 < size) return false;
      length = be(bytes_.data() + at + 1, size);
      at += 1 + size;
    }
    refs = type == 0xD ? length * 2 : length;
    if (length > tableAt_ || refs > (tableAt_ - at) / refSize_) return false;
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  mutable unsigned offsetSize_ = 0, refSize_ = 0;
  mutable std::uint64_t count_ = 0, tableAt_ = 0;
};

}  // namespace

Nesting measureNesting(std::span<const std::uint8_t> bytes, int limit) {
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), "bplist00", 8) == 0) {
    return BinaryPlist(bytes).measure(limit);
  }
  return xmlNesting({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, limit);
}

}  // namespace engine::particles
