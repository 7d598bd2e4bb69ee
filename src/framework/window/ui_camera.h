#pragma once

#include "engine/render/camera.h"

namespace hueloom {

// Beside the UI's camera: lets UI effects hook into its rendering.
class UICamera : public Component {
 public:
  Event<UICamera*> onPreRenderCallback;
  // Only with usePostprocessRT: the texture that holds the frame's UI.
  Event<RenderTexture*> onPostprocessCallback;

  Camera* currentCamera() const { return GetComponent<Camera>(); }
  // Draws the UI off screen, and publishes it to the shaders as "_UIPostprocessTex".
  bool usePostprocessRT() const { return m_usePostprocessRT; }
  void SetUsePostprocessRT(bool use);

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnPreRender();
  Routine PublishOnceRendered();

  bool m_usePostprocessRT = false;
  Ref<RenderTexture> m_cameraRT;
};

}  // namespace hueloom
