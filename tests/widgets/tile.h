#pragma once

#include <gmock/gmock.h>

#include "support/error_capture.h"
#include "support/ui_test.h"

namespace hueloom::test {

// Makes `node` a coloured card that shows a text.
inline kit::Node Tile(kit::Node node, std::string_view text = {}) {
  const kit::Node face = kit::Box(theme::kPrimary, 16).Fill().Inset(2);
  return node.Add(
      {kit::Stack({face, kit::Value(text, theme::kBodySize, Color::White())}).Name(std::string(text))});
}

// Writes a text on a tile, by which CanvasRect then finds it.
inline void WriteOn(const Component* tile, const std::string& text) {
  tile->GetComponentInChildren<Text>(true)->SetText(text);
  tile->sceneObject()->child(0)->SetName(text);
}

// Drags slowly and rests before letting go, so that nothing coasts. In canvas units.
inline void Pull(Vec2 from, Vec2 by) {
  Press(Px(from.x, from.y));
  MoveTo(Px(from.x + by.x, from.y + by.y), 0.5);
  RunSeconds(0.2);
  Release();
}

// Fails if an error is logged that the test does not take.
class WidgetTest : public UiTest {
 protected:
  ~WidgetTest() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()); }

  ErrorCapture errors;
};

}  // namespace hueloom::test
