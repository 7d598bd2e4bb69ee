/*
 * Tracks the enabled cameras, renders one on demand, and converts points between world, viewport
 * and screen space. HalfViewAt sizes both the projection matrix and the viewport conversions, so
 * drawn and converted points agree. Matrices are worked out afresh at each call, so a changed
 * field or transform counts at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <utility>

#include "engine/input/screen.h"
#include "engine/render/camera_view.h"
#include "engine/scene/transform.h"

namespace hueloom {
namespace {

std::vector<Ref<Camera>> g_enabled;

// Half the size of the view at `distance` in front of the camera.
Vec2 HalfViewAt(const Camera& camera, float distance) {
  // Distance matters only in perspective: a field of view of 60 at distance 10 gives 10 *
  // tan(30°), about 5.77.
  const float halfHeight = camera.orthographic ? camera.orthographicSize
                                               : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return Vec2(camera.aspect(), 1) * halfHeight;
}

}  // namespace

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = g_enabled;
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
    // False sorts before true, so cameras with a texture lead; ties keep the order of enabling.
    return std::pair(!camera->targetTexture, camera->depth);
  });
  return cameras;
}

void Camera::OnEnable() {
  g_enabled.emplace_back(this);
}

void Camera::OnDisable() {
  std::erase_if(g_enabled, [this](const Ref<Camera>& camera) { return !camera || camera.get() == this; });
}

void Camera::Render() {
  // Handlers run before the view is built, because its constructor reads the camera and gathers
  // the draws.
  CameraView::Announce(*this);
  DrawSource::PrepareWalk();
  CameraView(*this).Draw();
}

void Camera::CopyProjectionFrom(const Camera& other) {
  orthographic = other.orthographic;
  orthographicSize = other.orthographicSize;
  fieldOfView = other.fieldOfView;
}

Vec2 Camera::pixelSize() const {
  return targetTexture ? targetTexture->size() : Vec2(Screen::size());
}

Mat4 Camera::worldToCameraMatrix() const {
  // A unit rotation's conjugate is its inverse. The transform's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(transform()->rotation())), -transform()->position());
}

Mat4 Camera::projectionMatrix() const {
  // The frustum's sides are measured on the near plane.
  const Vec2 half = HalfViewAt(*this, nearClipPlane);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = worldToCameraMatrix() * Vec4(world, 1);
  // Orthographic size 5 and a camera-space y of 2.5 give 2.5 / 5 * 0.5 + 0.5 = 0.75.
  return Vec3(Vec2(seen) / HalfViewAt(*this, seen.z) * 0.5f + 0.5f, seen.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfViewAt(*this, viewport.z), viewport.z);
  return transform()->position() + transform()->rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  // The factor of 1 leaves z a distance, not pixels.
  return WorldToViewportPoint(world) * Vec3(pixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(pixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 start = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
  // The same pixel at both clip distances gives the direction, in either projection.
  return {start, glm::normalize(ScreenToWorldPoint(Vec3(screen, farClipPlane)) - start)};
}

}  // namespace hueloom
