#pragma once

#include "engine/render/camera.h"
#include "jigsaw/board/board_singleton.h"

namespace hueloom {

class PJigsawAOCamera;
class PJigsawAreaMaskCamera;
class PJigsawGlowOutlineCamera;

// Beside a camera that has to line up with the board's: it takes over that projection before each render.
class BoardAlignedCamera : public Component {
 protected:
  void OnWake() override;
  Camera* camera() const { return GetComponent<Camera>(); }
};

// Draws the pieces of the overlay layer above the windows.
class PJigsawOverlayCamera : public BoardAlignedCamera {
 public:
  void Enable() { sceneObject()->SetActive(true); }
  void Disable() { sceneObject()->SetActive(false); }
};

// The board's cameras. All conversions between the screen and the board go through `mainCamera`.
class PJigsawCamera : public BoardSingleton<PJigsawCamera> {
 public:
  Ref<Camera> mainCamera;
  Ref<PJigsawGlowOutlineCamera> glowOutlineCamera;
  Ref<PJigsawAreaMaskCamera> areaMaskCamera;
  Ref<PJigsawOverlayCamera> overlayCamera;
  Ref<PJigsawAOCamera> aoCamera;

  void EnableCamera() { mainCamera->sceneObject()->SetActive(true); }
  void DisableCamera() { mainCamera->sceneObject()->SetActive(false); }
  void DisableSubCameras();
};

}  // namespace hueloom
