#pragma once

#include "engine/render/camera.h"
#include "jigsaw/board/board_singleton.h"

namespace hueloom {

// The handle of the app's normal camera, which the board's camera replaces while a puzzle is open.
class MainCameraCtrl : public BoardSingleton<MainCameraCtrl> {
 public:
  Camera* Cam() const { return GetComponent<Camera>(); }
  void EnableCamera() { sceneObject()->SetActive(true); }
  void DisableCamera() { sceneObject()->SetActive(false); }
};

}  // namespace hueloom
