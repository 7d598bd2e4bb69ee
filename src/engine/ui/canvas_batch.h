#pragma once

#include <span>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace hueloom {

// A root canvas's graphics as one mesh and few draws. Graphics that are transparent, clipped away or behind a
// large opaque one are left out, and a graphic joins an earlier draw when nothing in between overlaps it.
class CanvasBatch {
 public:
  CanvasBatch() = default;
  CanvasBatch(const CanvasBatch&) = delete;
  ~CanvasBatch();

  // `view` is the part of the canvas that can be seen, where that is known.
  void Build(std::span<const CanvasItem> items, std::optional<Rect> view);
  // Something that a draw uses is gone.
  bool isOutdated() const;
  void Submit(const Camera& camera, const Mat4& canvasToWorld, DrawList& draws) const;

 private:
  struct Visible {
    const CanvasItem* item = nullptr;
    Rect bounds;
    bool solid = false;
  };

  // What the graphics of one draw have in common.
  struct State {
    int sortingOrder = 0;
    Material* material = nullptr;
    Texture* texture = nullptr;
    std::optional<Rect> clip;
    const RectMask2D* roundedMask = nullptr;

    bool operator==(const State&) const = default;
  };

  struct Draw {
    State state;
    Rect bounds;
    std::vector<const CanvasItem*> items;
    Ref<Material> material;
    Ref<Texture> texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  static std::vector<Visible> Cull(std::span<const CanvasItem> items, std::optional<Rect> view);
  void Assign(const Visible& visible);
  void AppendGeometry(const CanvasItem& item);
  Material* MaskedMaterial(const Draw& draw, size_t slot);

  std::vector<Draw> m_draws;
  VertexHelper m_geometry;
  Ref<Mesh> m_mesh;
  std::vector<Ref<Material>> m_maskedMaterials;
  int m_fontGeneration = 0;
};

}  // namespace hueloom
