#include "jigsaw/board/background_renderer.h"

#include <algorithm>

#include "engine/application/frame_pacing.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace hueloom {
namespace {

Texture2D* PictureOf(const MeshRenderer& renderer) {
  const Material* material = renderer.sharedMaterial;
  return material ? dynamic_cast<Texture2D*>(material->mainTexture()) : nullptr;
}

}  // namespace

void BackgroundRenderer::Submit(const Camera& camera, DrawList& draws) {
  Texture2D* picture = PictureOf(*this);
  if (picture && camera.Sees(sceneObject()->layer())) {
    // As the shader finds it.
    const Mat4 objectToClip =
        camera.projectionMatrix() * camera.worldToCameraMatrix() * transform()->localToWorld();
    const float pixelsPerTexel =
        glm::length(Vec2(objectToClip[0]) * camera.pixelSize()) * 0.5f / static_cast<float>(picture->width());
    if (std::exchange(m_frame, Time::frameCount()) != m_frame) m_pixelsPerTexel = 0;
    m_pixelsPerTexel = std::max(m_pixelsPerTexel, pixelsPerTexel);
    if (pixelsPerTexel > kAhead) {
      m_aheadAt = Time::unscaledTime();
      // A frame that may read the largest level waits for it.
      picture->MakeWhole(pixelsPerTexel > kNeeded);
    }
  }
  MeshRenderer::Submit(camera, draws);
}

void BackgroundRenderer::Update() {
  Texture2D* picture = PictureOf(*this);
  if (!picture || !picture->isBecomingWhole()) return;
  if (m_pixelsPerTexel > kAhead) m_aheadAt = Time::unscaledTime();
  const double left = m_aheadAt + kRestSeconds - Time::unscaledTime();
  if (left > 0) return FramePacing::RequestFrameAt(Time::realtimeSinceStartup() + left);
  picture->LeaveOutLargest();
}

}  // namespace hueloom
