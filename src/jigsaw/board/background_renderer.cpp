#include "jigsaw/board/background_renderer.h"

#include <algorithm>

#include "engine/core/frames.h"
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
    const int frame = Time::frameCount();
    if (m_frame != frame) m_pixelsPerTexel = 0;
    m_frame = frame;
    m_pixelsPerTexel = std::max(m_pixelsPerTexel, pixelsPerTexel);
    if (pixelsPerTexel > kAhead) {
      m_aheadAt = Time::unscaledTime();
      // A frame that may read the largest level waits for it.
      picture->MakeWhole(pixelsPerTexel > kNeeded);
    } else if (m_pixelsPerTexel <= kAhead && picture->isBecomingWhole()) {
      // Near rest again: the frame that lets the largest level go, should nothing else come by then.
      Frames::At(Time::realtimeSinceStartup() + (m_aheadAt + kRestSeconds - Time::unscaledTime()));
    }
  }
  MeshRenderer::Submit(camera, draws);
}

void BackgroundRenderer::Update() {
  Texture2D* picture = PictureOf(*this);
  if (!picture || !picture->isBecomingWhole()) return;
  // Still zoomed in, a still board sleeps; the frame that draws it near rest again asks for the one below.
  if (m_pixelsPerTexel > kAhead) {
    m_aheadAt = Time::unscaledTime();
    return;
  }
  const double left = m_aheadAt + kRestSeconds - Time::unscaledTime();
  if (left > 0) return Frames::At(Time::realtimeSinceStartup() + left);
  picture->LeaveOutLargest();
}

}  // namespace hueloom
