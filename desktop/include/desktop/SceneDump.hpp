// The scene dump: the running scene's tree as text, one node per line, children in drawing order
// and indented two spaces per depth below their parent. Each line reads
//
//   <kind>[ name="<name>"][ content="<file>"] pos=(x,y) scale=(sx,sy) rot=r opacity=o visible=0|1 z=z box=(x,y,w,h)
//
// kind is the node's class (Sprite, MenuItemImage, Layer, the screen's own class...), name only
// when one was set, content the image or particle file a node shows (none for plain nodes).
// pos, scale, rot and z are the node's own values in its parent (rot in degrees, clockwise);
// opacity is 0-255; box is the axis-aligned box of the node's content in the scene's (world)
// design points: bottom-left corner, width, height. Numbers have at most two decimals, with
// trailing zeros dropped ("384", "0.75", "-2.5"), so a dump stays the same from run to run.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace engine {
class Node;
}

namespace desktop {

// The axis-aligned box of the node's content in the scene's design points.
engine::Rect worldBox(const engine::Node& node);

// One line for the node, without indentation.
std::string describeNode(const engine::Node& node);

// Calls `line` for the node and every descendant, indented by depth.
void dumpTree(const engine::Node& root, const std::function<void(std::string_view)>& line);
std::vector<std::string> dumpTree(const engine::Node& root);

// A number with at most two decimals, trailing zeros removed.
std::string formatDumpNumber(double value);

}  // namespace desktop
