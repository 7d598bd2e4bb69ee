#include "engine/render/render_loop.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/codec/image.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/camera_view.h"
#include "engine/render/device.h"
#include "engine/render/screen_backdrop.h"

namespace hueloom {
namespace {

using Fingerprints = std::vector<std::optional<uint64_t>>;

// A view as the screen shows it, draw by draw.
struct ShownView {
  uint64_t key = 0;
  std::vector<uint64_t> draws;
  std::vector<PixelRect> reach;
  std::vector<uint64_t> states;
  std::vector<std::shared_ptr<const CameraView::Triangles>> triangles;
};
using ShownViews = std::vector<ShownView>;

std::optional<Fingerprints> g_onScreen;
// What the screen holds, while it holds the last frame drawn and no filter took part in that.
std::optional<ShownViews> g_shown;
bool g_screenRetained = false;
// Whether the next frame is to be drawn from nothing that earlier frames left.
bool g_afresh = false;
// Read at the first frame, not at start-up, so that a test can set it in a process of its own.
bool FullFramesOnly() {
  static const bool fullFramesOnly = [] {
    const char* value = std::getenv("HUELOOM_FULL_FRAMES");
    return value && *value && std::string_view(value) != "0";
  }();
  return fullFramesOnly;
}
PixelRect g_damage;
int g_framesDrawn = 0;
int g_drawCalls = 0;

// The screen's views, lowest first. Without one that clears, the screen starts black.
struct ScreenViews {
  std::vector<CameraView> views;
  bool cleared = false;

  void Draw(const std::optional<PixelRect>& clip = std::nullopt) const {
    if (!cleared) Device::Clear(nullptr, Color::Black(), false);
    for (const CameraView& view : views) view.Draw(clip);
  }

  bool filtered() const {
    return std::ranges::any_of(views, [](const CameraView& view) { return view.isFiltered(); });
  }

  ShownViews Shown() const {
    ShownViews shown;
    for (const CameraView& view : views)
      shown.push_back(
          {view.ViewKey(), view.drawDigests(), view.drawBounds(), view.drawStates(), view.drawTriangles()});
    return shown;
  }
};

// Where a draw that kept its place changed. When only some of its triangles did, with all else the same,
// every pixel that none of those reaches, then or now, takes the same triangles in the same order.
PixelRect Changed(const ShownView& old, const ShownView& view, size_t draw) {
  if (old.draws[draw] == view.draws[draw]) return {};
  const PixelRect whole = old.reach[draw].Union(view.reach[draw]);
  const CameraView::Triangles* before = old.triangles[draw].get();
  const CameraView::Triangles* now = view.triangles[draw].get();
  if (old.states[draw] != view.states[draw] || !before || !now || before->count() != now->count()) {
    return whole;
  }
  PixelRect damage;
  for (size_t triangle = 0; triangle < now->count(); ++triangle) {
    if (before->digest(triangle) == now->digest(triangle)) continue;
    damage = damage.Union(before->Reach(triangle)).Union(now->Reach(triangle));
  }
  return damage;
}

// The pixels that differ between two frames of the same views: where the draws that changed, came or
// went reach, in either frame. The draws that both frames begin and end with are the same draws in the
// same order, so a pixel that none of the others reaches is coloured by the same draws as before.
PixelRect Damage(const ShownViews& before, const ShownViews& now, const PixelRect& whole) {
  if (before.size() != now.size()) return whole;
  PixelRect damage;
  for (size_t i = 0; i < now.size(); ++i) {
    const ShownView& old = before[i];
    const ShownView& view = now[i];
    if (old.key != view.key) return whole;
    const size_t shorter = std::min(old.draws.size(), view.draws.size());
    size_t head = 0;
    while (head < shorter && old.draws[head] == view.draws[head]) ++head;
    size_t tail = 0;
    while (tail < shorter - head &&
           old.draws[old.draws.size() - 1 - tail] == view.draws[view.draws.size() - 1 - tail]) {
      ++tail;
    }
    // With as many draws as before, each keeps its place, and those that stayed the same colour as before.
    if (old.draws.size() == view.draws.size()) {
      for (size_t draw = head; draw < view.draws.size() - tail; ++draw)
        damage = damage.Union(Changed(old, view, draw));
      continue;
    }
    for (size_t draw = head; draw < old.draws.size() - tail; ++draw) damage = damage.Union(old.reach[draw]);
    for (size_t draw = head; draw < view.draws.size() - tail; ++draw) damage = damage.Union(view.reach[draw]);
  }
  return damage.Intersection(whole);
}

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
      if (camera && camera->targetTexture) {
        DrawSource::PrepareWalk();
        DrawIntoTarget(*camera);
      }
    });
  }
  // Gathered only now, so that no listener can free what a view points to.
  ScreenViews screen;
  DrawSource::PrepareWalk();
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
  Texture2D::TrimStorageShelf();
  const ScreenViews screen = RunCameras();
  Fingerprints fingerprints;
  for (const CameraView& view : screen.views) fingerprints.push_back(view.Fingerprint());
  const bool filtered = std::ranges::count(fingerprints, std::optional<uint64_t>()) > 0;
  if (!filtered && fingerprints == g_onScreen) return false;
  g_onScreen = std::move(fingerprints);
  ++g_framesDrawn;

  const Vec2i size = Screen::size();
  const PixelRect whole{0, 0, size.x, size.y};
  std::optional<ShownViews> shown;
  if (!filtered && !screen.filtered()) shown = screen.Shown();
  g_damage = whole;
  if (g_screenRetained && !FullFramesOnly() && g_shown && shown) g_damage = Damage(*g_shown, *shown, whole);
  g_shown = std::move(shown);
  if (std::exchange(g_afresh, false)) {
    screen.Draw();
    return true;
  }
  const ScreenBackdrop backdrop(screen.views, g_damage);
  if (backdrop.drawsWhole()) g_damage = whole;
  if (g_damage == whole) {
    backdrop.Draw(screen.cleared, std::nullopt);
  } else if (!g_damage.isEmpty()) {
    Device::SetScreenClip(g_damage);
    Guarded("Screen", [&] { backdrop.Draw(screen.cleared, g_damage); });
    Device::SetScreenClip(std::nullopt);
  }
  return true;
}

int RenderLoop::framesDrawn() {
  return g_framesDrawn;
}

const PixelRect& RenderLoop::damage() {
  return g_damage;
}

void RenderLoop::SetScreenRetained(bool retained) {
  g_screenRetained = retained;
  g_shown.reset();
}

Bitmap RenderLoop::ReadScreen() {
  const Vec2i size = Screen::size();
  Bitmap shot = Device::Read(nullptr, {0, 0}, size);
  for (size_t alpha = 3; alpha < shot.pixels.size(); alpha += Bitmap::kChannels) shot.pixels[alpha] = 255;
  return shot;
}

void RenderLoop::DrawFrameUnseen() {
  RenderTexture::TrimTemporaries();
  Texture2D::TrimStorageShelf();
  RunCameras();
}

void RenderLoop::Invalidate() {
  g_onScreen.reset();
  g_shown.reset();
  g_afresh = true;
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
