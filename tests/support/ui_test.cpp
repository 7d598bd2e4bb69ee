/*
 * Builds the canvas and nodes that UI tests look at, and turns window rectangles and screenshot
 * pixels into values to assert. Canvas units and window pixels are tied together by the one factor
 * in Px.
 */
#include "support/ui_test.h"

#include <cstdlib>

#include "engine/render/render_loop.h"

namespace hueloom::test {

Canvas* MakeCanvas() {
  auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
  camera->backgroundColor = theme::kPaper;
  // Half the height of the view, so the camera covers 1920 units.
  camera->orthographicSize = 960;

  SceneObject* const object = SceneObject::Create("canvas");
  object->AddComponent<CanvasScaler>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  return canvas;
}

SceneObject* ShowNodes(SceneObject* parent, const std::function<kit::Nodes()>& build) {
  const Template layout("screen", [&](SceneObject* root) { kit::Root(root).Add(build()); });
  SceneObject* const screen = layout.Instantiate(parent);
  RunFrames();
  return screen;
}

Rect CanvasRect(std::string_view path) {
  const RectTransform* node = FindNode(path);
  if (!node) throw std::runtime_error("no active node is called " + std::string(path));
  const Rect pixels = WindowRect(node);
  // Pixels per canvas unit, 0.6: an edge at 60 pixels is at 100 units. Rounding the edges and not
  // the size keeps adjoining nodes adjoining.
  const float unit = Px(1, 1).x;
  return Rect::FromMinMax(glm::round(pixels.min() / unit), glm::round(pixels.max() / unit));
}

testing::AssertionResult Shows(const Bitmap& shot, Vec2 canvasPoint, Color color, int tolerance) {
  const Vec2i at = Px(canvasPoint.x, canvasPoint.y);
  const std::uint8_t* pixel = shot.At(at.x, at.y);
  const Color32 wanted = Color32::From(color);
  // The worst of the three channels decides, and alpha is not compared. At the default tolerance,
  // 4 off in each channel passes and 5 off in one fails.
  const int error =
      std::max({std::abs(pixel[0] - wanted.r), std::abs(pixel[1] - wanted.g), std::abs(pixel[2] - wanted.b)});
  // The unary plus makes the bytes print as numbers; a uint8_t would be streamed as a character.
  return testing::AssertionResult(error <= tolerance)
         << "the pixel is " << +pixel[0] << ", " << +pixel[1] << ", " << +pixel[2];
}

Bitmap TakeShot(const std::string& name) {
  if (const char* folder = std::getenv("HUELOOM_SHOTS")) Shot(std::string(folder) + "/" + name + ".png");
  return RenderLoop::Screenshot();
}

}  // namespace hueloom::test

// GoogleTest finds this by argument-dependent lookup, so it has to be in Rect's own namespace and
// not in hueloom::test.
void hueloom::PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}
