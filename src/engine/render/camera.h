#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hueloom {

// Implemented by a component beside a camera: the camera draws into a temporary texture, and the filter
// (while its component is enabled) makes the final image from it.
class ImageFilter {
 public:
  virtual ~ImageFilter() = default;
  // `destination` is null for the screen.
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

// Looks along its transform's +z. Enabled cameras draw every frame: those with a target texture first,
// then by ascending depth. Screen positions are pixels of the target, from the bottom left.
class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Depth, Nothing };

  bool orthographic = true;
  float orthographicSize = 5;  // Half the height of the view.
  float fieldOfView = 60;      // Vertical, in degrees.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  LayerMask cullingMask = Layers::kAll;
  float depth = 0;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor{0, 0, 0, 0};
  Ref<RenderTexture> targetTexture;  // Null is the screen.

  // Raised in this order each time the camera renders, before it gathers its draws.
  Event<> onPreCull;
  Event<> onPreRender;

  // The enabled cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  // Draws into the target texture now, enabled or not.
  void Render();

  bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }
  void CopyProjectionFrom(const Camera& other);

  Vec2 pixelSize() const;
  float aspect() const { return pixelSize().x / pixelSize().y; }
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;

  // The z of a screen or viewport point is its distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hueloom
