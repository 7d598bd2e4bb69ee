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

  // In the order they became visible.
  static const std::vector<DrawSource*>& Visible();

 protected:
  // Sources start invisible. A component calls this from OnEnable and OnDisable.
  void SetVisible(bool visible);

 private:
  bool m_visible = false;
};

}  // namespace hueloom
