/*
 * Writes a tree of scene nodes as text, one line per node. walk visits a parent before its
 * children, indents by two spaces a level and hands each line to a callback; describeNode builds
 * the line from the node's state, with formatDumpNumber keeping the numbers short.
 */
#include "desktop/SceneDump.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/Node.hpp"

namespace desktop {

// Covers the node's own content size only; children reaching outside it do not widen the box.
engine::Rect worldBox(const engine::Node& node) {
  const engine::Size s = node.contentSize();
  return node.nodeToWorldTransform().applyToRect({0, 0, s.width, s.height});
}

namespace {

void walk(const engine::Node& node, int depth, const std::function<void(std::string_view)>& line) {
  std::string text(static_cast<std::size_t>(depth) * 2, ' ');
  text += describeNode(node);
  // The view points at this call's own string, so a callback that keeps the line has to copy it,
  // as the vector form of dumpTree does.
  line(text);
  for (const engine::Node* child : node.children()) {
    walk(*child, depth + 1, line);
  }
}

}  // namespace

std::string formatDumpNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  // inf and nan have no point and stay whole. Otherwise 3.50 becomes 3.5 and 100.00 becomes 100:
  // the point stops the loop before it reaches the zeros of the whole part.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // -0.001 is printed as -0.00 and trimmed to -0.
  if (text == "-0") text = "0";
  return text;
}

std::string describeNode(const engine::Node& node) {
  const auto n = [](double v) { return formatDumpNumber(v); };
  std::string text = node.typeName();
  if (!node.name().empty()) {
    text += " name=\"" + node.name() + "\"";
  }
  if (const std::string content = node.contentDescription(); !content.empty()) {
    text += " content=\"" + content + "\"";
  }
  const engine::Vec2 p = node.position();
  // The box is in world coordinates, while pos is the node's own position().
  const engine::Rect box = worldBox(node);
  text += " pos=(" + n(p.x) + "," + n(p.y) + ")";
  text += " scale=(" + n(node.scaleX()) + "," + n(node.scaleY()) + ")";
  text += " rot=" + n(node.rotation());
  text += " opacity=" + std::to_string(node.opacity());
  text += node.isVisible() ? " visible=1" : " visible=0";
  text += " z=" + std::to_string(node.localZOrder());
  text += " box=(" + n(box.origin.x) + "," + n(box.origin.y) + "," + n(box.size.width) + "," + n(box.size.height) + ")";
  return text;
}

void dumpTree(const engine::Node& root, const std::function<void(std::string_view)>& line) { walk(root, 0, line); }

std::vector<std::string> dumpTree(const engine::Node& root) {
  std::vector<std::string> lines;
  dumpTree(root, [&lines](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

}  // namespace desktop
