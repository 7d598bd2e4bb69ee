#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hueloom {

class Camera;

// Triangles drawn with every pass of a material. The pointers need only last until the camera is done.
struct DrawCall {
  Mesh* mesh = nullptr;
  Material* material = nullptr;
  Mat4 localToWorld{1};
  Texture* mainTexture = nullptr;  // Stands in for the material's "_MainTex".
  uint32_t firstIndex = 0;
  uint32_t indexCount = UINT32_MAX;  // Cut off at the end of the mesh.
  std::optional<Rect> scissor;       // In pixels of the camera's target.

  // Draws go out by sorting order, then by queue, then far to near, then in the order submitted.
  int sortingOrder = 0;
  int queue = RenderQueue::kTransparent;
  float distance = 0;
};

using DrawList = std::vector<DrawCall>;

// Whatever has something to show to cameras: a renderer, a canvas. Every camera asks every source that
// is visible, after its onPreCull and onPreRender listeners have run.
class DrawSource {
 public:
  DrawSource() = default;
  DrawSource(const DrawSource&) = delete;
  DrawSource& operator=(const DrawSource&) = delete;
  virtual ~DrawSource() { SetVisible(false); }

  // Appends what `camera` should draw; testing Camera::Sees is up to the source. It may rebuild its
  // meshes here, but must not render or change the visibility of a source.
  virtual void Submit(const Camera& camera, DrawList& draws) = 0;

  // In the order they became visible, without those standing aside.
  static const std::vector<DrawSource*>& Visible();

  // Runs the hooks that set which sources stand aside. Call it before asking Visible() for draws, with
  // nothing but the sources' own Submit calls between it and the last camera that asks.
  static void PrepareWalk();
  // A hook for PrepareWalk, registered once for the life of the process.
  static void AddWalkHook(void (*hook)());

 protected:
  // Sources start invisible. A component calls this from OnEnable and OnDisable.
  void SetVisible(bool visible);
  // A visible source that would submit nothing to any camera may stand aside, so that the cameras need
  // not ask it; it keeps its place among the visible for when it comes back. Set from a walk hook.
  void SetStandingAside(bool aside);

 private:
  void Join();
  void Leave();

  bool m_visible = false;
  bool m_aside = false;
  // When the source last became visible: the order of Visible().
  uint64_t m_since = 0;
};

}  // namespace hueloom
