#pragma once

#include <string>
#include <string_view>

#include "engine/ui/rect_transform.h"

// Finding and tapping what is on screen. Points and rectangles are window pixels from the top left.
namespace hueloom::test {

// "B", "A/B", "A/B/C": the first active UI node named B, at any depth below one named A. Null without one.
RectTransform* FindNode(std::string_view path);

// The text on that node or the first inside it, or "(not shown)".
std::string TextOf(std::string_view path);

Rect WindowRect(const RectTransform* node);

// Taps the middle of what shows of the node. Throws, saying what was hit, if the tap would not reach it.
void TapNode(const RectTransform* node);
void TapNode(std::string_view path);

}  // namespace hueloom::test
