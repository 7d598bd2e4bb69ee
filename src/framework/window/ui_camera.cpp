/*
 * Redirects the UI camera into a texture while post-processing is on, and hands that texture to
 * listeners and shaders once the frame has been rendered.
 */
#include "framework/window/ui_camera.h"

#include "engine/input/screen.h"

namespace hueloom {
namespace {

constexpr const char* kPostprocessTexture = "_UIPostprocessTex";

}  // namespace

void UICamera::SetUsePostprocessRT(bool use) {
  // The exchange stores the new value and yields the old one, so only a change from on to off
  // reaches the cleanup below.
  if (std::exchange(m_usePostprocessRT, use) == use || use) return;
  Shader::SetGlobalTexture(kPostprocessTexture, nullptr);
  currentCamera()->targetTexture = nullptr;
}

void UICamera::OnWake() {
  currentCamera()->onPreRender.Add(this, &UICamera::OnPreRender);
}

void UICamera::OnDestroy() {
  Destroy(m_cameraRT);
}

void UICamera::OnPreRender() {
  onPreRenderCallback.Raise(this);
  if (!m_usePostprocessRT) return;
  if (!m_cameraRT) m_cameraRT = RenderTexture::Create(Screen::width(), Screen::height());
  currentCamera()->targetTexture = m_cameraRT;
  StartRoutine(PublishOnceRendered());
}

Routine UICamera::PublishOnceRendered() {
  co_await EndOfFrame{};
  // The flag may have been cleared during the wait; publishing then would bring back the global
  // texture that switching off has removed.
  if (!m_usePostprocessRT) co_return;
  onPostprocessCallback.Raise(m_cameraRT);
  Shader::SetGlobalTexture(kPostprocessTexture, m_cameraRT);
}

}  // namespace hueloom
