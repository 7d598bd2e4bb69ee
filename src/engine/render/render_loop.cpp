#include "engine/render/render_loop.h"

#include <algorithm>

#include "engine/codec/image.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/camera_view.h"
#include "engine/render/device.h"

namespace hueloom {
namespace {

using Fingerprints = std::vector<std::optional<uint64_t>>;

std::optional<Fingerprints> g_onScreen;
int g_drawCalls = 0;

// The screen's views, lowest first. Without one that clears, the screen starts black.
struct ScreenViews {
  std::vector<CameraView> views;
  bool cleared = false;

  void Draw() const {
    if (!cleared) Device::Clear(nullptr, Color::Black(), false);
    for (const CameraView& view : views) view.Draw();
  }
};

void DrawIntoTarget(const Camera& camera) {
  const CameraView view(camera);
  g_drawCalls += view.drawCount();
  const std::optional<uint64_t> fingerprint = view.Fingerprint();
  if (fingerprint == camera.targetTexture->viewFingerprint) return;
  view.Draw();
  camera.targetTexture->viewFingerprint = fingerprint.value_or(0);
}

ScreenViews RunCameras() {
  g_drawCalls = 0;
  const std::vector<Ref<Camera>> cameras = Camera::All();
  for (const Ref<Camera>& camera : cameras) {
    if (!camera) continue;
    Guarded("Camera", [&] {
      CameraView::Announce(*camera);
      if (camera && camera->targetTexture) DrawIntoTarget(*camera);
    });
  }
  // Gathered only now, so that no listener can free what a view points to.
  ScreenViews screen;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera || camera->targetTexture) continue;
    if (camera->clearFlags == Camera::ClearFlags::SolidColor) screen = {.cleared = true};
    Guarded("Camera", [&] { screen.views.emplace_back(*camera); });
  }
  for (const CameraView& view : screen.views) g_drawCalls += view.drawCount();
  return screen;
}

}  // namespace

bool RenderLoop::DrawFrame() {
  RenderTexture::TrimTemporaries();
  const ScreenViews screen = RunCameras();
  Fingerprints fingerprints;
  for (const CameraView& view : screen.views) fingerprints.push_back(view.Fingerprint());
  const bool filtered = std::ranges::count(fingerprints, std::optional<uint64_t>()) > 0;
  if (!filtered && fingerprints == g_onScreen) return false;
  g_onScreen = std::move(fingerprints);
  screen.Draw();
  return true;
}

void RenderLoop::DrawFrameUnseen() {
  RenderTexture::TrimTemporaries();
  RunCameras();
}

void RenderLoop::Invalidate() {
  g_onScreen.reset();
}

Bitmap RenderLoop::Screenshot() {
  const Vec2i size = Screen::size();
  const TemporaryTexture image(size.x, size.y, 24);
  const ScreenViews screen = RunCameras();
  Device::RedirectScreen(image.get());
  Guarded("Screenshot", [&] { screen.Draw(); });
  Device::RedirectScreen(nullptr);
  Bitmap shot = Device::Read(image.get(), {0, 0}, size);
  for (size_t alpha = 3; alpha < shot.pixels.size(); alpha += Bitmap::kChannels) shot.pixels[alpha] = 255;
  return shot;
}

int RenderLoop::drawCalls() {
  return g_drawCalls;
}

}  // namespace hueloom
