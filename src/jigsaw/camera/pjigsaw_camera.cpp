/*
 * Lines helper cameras up with the board's and turns the glow, mask and overlay ones off together.
 */
#include "jigsaw/camera/pjigsaw_camera.h"

#include "jigsaw/effects/pjigsaw_area_mask_camera.h"
#include "jigsaw/effects/pjigsaw_glow_outline_camera.h"

namespace hueloom {

void BoardAlignedCamera::OnWake() {
  camera()->onPreCull.Add(this, [this] {
    // Without a rig the camera keeps the projection it has.
    if (const PJigsawCamera* rig = PJigsawCamera::Instance()) camera()->CopyProjectionFrom(*rig->mainCamera);
  });
}

void PJigsawCamera::DisableSubCameras() {
  glowOutlineCamera->Disable();
  areaMaskCamera->Disable(true);
  overlayCamera->Disable();
}

}  // namespace hueloom
