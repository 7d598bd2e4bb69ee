/*
 * Defines the template from which UIManager makes the UI root when the scene has none. The camera
 * and the canvas sit on direct children of the root, because UIManager searches only that level
 * for them.
 */
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "framework/util/game_util.h"
#include "framework/window/ui_camera.h"
#include "framework/window/ui_manager.h"

namespace hueloom {
namespace {

// Above the cameras that draw the background and the board.
constexpr float kCameraDepth = 10;
// Serves both as the camera's offset along z and as the distance of the canvas plane from the
// camera, so the two change together.
constexpr float kPlaneDistance = 100;

const Template kUIRoot(UIResourceDefine::uiRootTemplatePath, [](SceneObject* root) {
  root->SetLayer(Layers::kUi);

  SceneObject* const cameraObject = SceneObject::Create("UICamera", root);
  cameraObject->transform()->SetLocalPosition({0, 0, -kPlaneDistance});
  Camera* const camera = cameraObject->AddComponent<Camera>();
  camera->depth = kCameraDepth;
  camera->cullingMask = Layers::Mask(Layers::kUi);
  // Clears depth but not colour, so what the cameras with a lower depth have drawn stays visible
  // behind the UI.
  camera->clearFlags = Camera::ClearFlags::Depth;
  cameraObject->AddComponent<UICamera>();

  SceneObject* const canvasObject = RectTransform::Create("Canvas", root)->sceneObject();
  canvasObject->AddComponent<CanvasScaler>()->referenceResolution = GameUtil::kDesignSize;
  Canvas* const canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(kPlaneDistance);
});

}  // namespace
}  // namespace hueloom
