#pragma once

#include "engine/codec/image.h"
#include "engine/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/gestures.h"
#include "support/ui_driver.h"

namespace hueloom::test {

// A 1080 x 1920 canvas on paper, with its camera.
Canvas* MakeCanvas();

// Builds nodes as a template would, below `parent`, and runs a frame.
SceneObject* ShowNodes(SceneObject* parent, const std::function<kit::Nodes()>& build);

// The window pixel at this point of the canvas, measured from the top left.
inline Vec2 Px(float x, float y) {
  return Vec2(x, y) * 0.6f;
}

// The node's rectangle in canvas units from the top left, rounded.
Rect CanvasRect(std::string_view path);

// Whether the screenshot has that colour at a point of the canvas.
testing::AssertionResult Shows(const Bitmap& shot, Vec2 canvasPoint, Color color, int tolerance = 4);

// The screenshot; it is also saved as NAME.png when HUELOOM_SHOTS names a folder.
Bitmap TakeShot(const std::string& name);

// For tests of UI that need no window manager.
class UiTest : public GraphicsTest {
 protected:
  SceneObject* Show(const std::function<kit::Nodes()>& build) {
    return ShowNodes(canvas->sceneObject(), build);
  }

  Ref<Canvas> canvas = MakeCanvas();
};

}  // namespace hueloom::test

namespace hueloom {
void PrintTo(const Rect& rect, std::ostream* out);
}
