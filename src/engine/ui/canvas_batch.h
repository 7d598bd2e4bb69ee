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
  // After only the meshes of the items at `changed` were made again, with the items and view of the last
  // Build: puts their new vertices in the places of their old ones, which gives the mesh and draws that Build
  // would. False when Build could leave out, join or place any graphic otherwise; then build it instead.
  bool Patch(std::span<const CanvasItem> items, std::span<const size_t> changed, std::optional<Rect> view);
  // Something that a draw uses is gone.
  bool isOutdated() const;
  void Submit(const Camera& camera, const Mat4& canvasToWorld, DrawList& draws) const;
  // The same draws for a target whose pixels the canvas's space is taken to by `canvasToPixels`.
  void SubmitInPixels(const Mat4& canvasToPixels, DrawList& draws) const;

 private:
  // What the graphics of one draw have in common.
  struct State {
    int sortingOrder = 0;
    Material* material = nullptr;
    Texture* texture = nullptr;
    std::optional<Rect> clip;
    const RectMask2D* roundedMask = nullptr;

    bool operator==(const State&) const = default;
  };

  // A graphic that is drawn, and its part of the mesh.
  struct Visible {
    const CanvasItem* item = nullptr;
    Rect bounds;
    Rect hidden;  // Of what lies below it.
    State state;
    size_t draw = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  struct Occluder {
    size_t item = 0;
    Rect hidden;
  };

  struct Draw {
    State state;
    Rect bounds;
    Ref<Material> material;
    Ref<Texture> texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // What culling makes of one item, below the boxes that those above it hide.
  static std::optional<Visible> Look(const CanvasItem& item, std::optional<Rect> view,
                                     std::span<const Occluder> above);
  void Cull(std::span<const CanvasItem> items, std::optional<Rect> view);
  // Each visible graphic's draw, in `drawOf`, and the draws' states and boxes.
  static std::vector<Draw> Plan(std::span<const Visible> visible, std::vector<size_t>& drawOf);
  static void AppendGeometry(const CanvasItem& item, VertexHelper& geometry);
  Material* MaskedMaterial(const Draw& draw, UiShading shading, size_t slot);
  // A draw placed by `canvasToWorld`, with its clip put in pixels through `toPixel`.
  template <class ToPixel>
  DrawCall CallOf(const Draw& draw, const Mat4& canvasToWorld, const ToPixel& toPixel) const;

  // What the last Build was given, and what it found.
  const CanvasItem* m_items = nullptr;
  size_t m_itemCount = 0;
  std::optional<Rect> m_view;
  std::vector<Visible> m_visible;
  std::vector<int> m_visibleOf;       // By item; -1 for one left out.
  std::vector<Occluder> m_occluders;  // From the front back.

  std::vector<Draw> m_draws;
  VertexHelper m_geometry;
  VertexHelper m_patch;
  Ref<Mesh> m_mesh;
  std::vector<Ref<Material>> m_maskedMaterials;
  int m_fontGeneration = 0;

  // What the draws' clips were last put in pixels of: a camera's view, and the canvas's place in the world.
  struct Seen {
    Mat4 worldToCamera;
    Mat4 canvasToWorld;
    Vec2 pixelSize;
    float orthographic;
    float orthographicSize;
    float fieldOfView;
  };
  mutable std::optional<Seen> m_seen;
  mutable DrawList m_submitted;
};

}  // namespace hueloom
