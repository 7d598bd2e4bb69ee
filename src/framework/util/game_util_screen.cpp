/*
 * Reports on the UI canvas, the cameras and the device, and moves points between the scene, the
 * screen and the UI. A scene point first goes to the screen through the camera that shows it, and
 * from there onto the plane of the root canvas as the UI camera sees it. The manager, its root and
 * its camera are looked up afresh on each call and may be missing, so every conversion has a
 * fallback value.
 */
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "framework/util/game_util.h"
#include "framework/window/ui_camera.h"
#include "framework/window/ui_manager.h"
#include "framework/window/ui_tools.h"

namespace hueloom {
namespace {

// Width over height. A 1080 x 1920 canvas gives 0.5625 and stays below; a 3:4 one gives 0.75 and
// counts as a tablet.
constexpr float kTabletAspect = 0.65f;

RectTransform* RootRect() {
  const UIManager* const manager = UIManager::InstanceNotAutoCreate();
  return manager && manager->Root() ? manager->Root()->rectTransform() : nullptr;
}

// The lowest camera that draws the scene on the screen.
const Camera* MainCamera() {
  for (const Camera* camera : Camera::All()) {
    // Cameras with a target texture draw into that texture, and the UI camera draws no scene. The
    // first one left wins, so the result depends on the order of Camera::All().
    if (!camera->targetTexture && camera != GameUtil::GetUICamera()) return camera;
  }
  return nullptr;
}

}  // namespace

Vec2 GameUtil::GetUICanvasSize() {
  const UIManager* const manager = UIManager::InstanceNotAutoCreate();
  return manager ? manager->GetCanvasActiveSize() : Vec2(Screen::size());
}

Vec2 GameUtil::GetUICanvasDesignResolution() {
  const UIManager* const manager = UIManager::InstanceNotAutoCreate();
  return manager ? manager->GetCanvasDesignResolution() : Vec2(Screen::size());
}

Vec2 GameUtil::GetCanvasRatio() {
  // Divides each axis by itself: a 1080 x 2400 canvas gives (1, 1.25).
  return GetUICanvasSize() / kDesignSize;
}

Camera* GameUtil::GetUICamera() {
  const UIManager* const manager = UIManager::InstanceNotAutoCreate();
  return manager && manager->uiCamera() ? manager->uiCamera()->currentCamera() : nullptr;
}

Vec3 GameUtil::TransformScreenPos_To_UIWorldPos(Vec2 screenPos) {
  const RectTransform* const root = RootRect();
  if (!root || !GetUICamera()) return Vec3(0);
  const std::optional<Vec2> local = root->ScreenToLocalPoint(screenPos, GetUICamera());
  // The local point gets z = 0 to lie on the root's own plane. A failed conversion also gives
  // zero, which a caller cannot tell from a real point there.
  return local ? root->TransformPoint(Vec3(*local, 0)) : Vec3(0);
}

Vec3 GameUtil::TransformWorldPos_To_UIWorldPos(Vec3 worldPos, const Camera* camera) {
  if (!camera) camera = MainCamera();
  return camera ? TransformScreenPos_To_UIWorldPos(camera->WorldToScreenPoint(worldPos)) : Vec3(0);
}

Vec3 GameUtil::UIWorldPos_To_UICanvasLocalPos(Vec3 worldPos) {
  const RectTransform* const root = RootRect();
  return root ? root->InverseTransformPoint(worldPos) : worldPos;
}

float GameUtil::ScreenSizeToWorldSize(float length, const Camera* camera, Vec3 worldPos) {
  if (!camera) return 0;
  // The length in halves of the screen height: 192 pixels on a screen 1920 high are 0.2.
  const float halfScreens = length / (static_cast<float>(Screen::height()) / 2);
  if (camera->orthographic) return halfScreens * camera->orthographicSize;
  const float depth = std::abs((camera->worldToCameraMatrix() * Vec4(worldPos, 1)).z);
  // Depth times the tangent of half the view angle is half the visible height there. At depth 10
  // with 60 degrees that is about 5.77, so 0.2 half screens become about 1.15.
  return halfScreens * depth * std::tan(std::max(0.0f, camera->fieldOfView / 2) * kDegToRad);
}

void GameUtil::SetLayerDeep(Transform* transform, int layer) {
  UITools::SetLayer(transform, layer);
}

void GameUtil::ClearMemory(bool unloadUnusedAssets) {
  // Everything else is freed by its owner; only idle render targets linger.
  if (unloadUnusedAssets) RenderTexture::TrimTemporaries();
}

void GameUtil::ShowSystemMessageBox(const std::string& title, const std::string& message) {
  if (SDKManager* bridge = SDKManager::Instance()) bridge->ShowSystemMsgWindow(title, message);
}

bool GameUtil::IsNetworkAvailable() {
  return Application::reachability() != Reachability::NotReachable;
}

bool GameUtil::IsIPad() {
  const Vec2 size = GetUICanvasSize();
  // The shape decides first; the bridge is asked only about narrower canvases, and without it the
  // answer is no.
  if (size.x / size.y >= kTabletAspect) return true;
  SDKManager* const bridge = SDKManager::Instance();
  return bridge && bridge->IsTablet();
}

}  // namespace hueloom
