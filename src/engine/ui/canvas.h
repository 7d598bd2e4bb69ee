#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_component.h"

namespace hueloom {

class CanvasBatch;
class Graphic;

enum class RenderMode {
  ScreenSpaceOverlay,  // Over everything that cameras draw; world units are screen pixels.
  ScreenSpaceCamera,   // Fills the view of `worldCamera`, which must be orthographic, and shows only there.
  WorldSpace,          // Stays where it is put, for every camera that sees its layer.
};

// An enabled graphic, with what it inherits.
struct CanvasItem {
  Ref<Graphic> graphic;
  UiScope scope;
};

// The top of a UI tree, or a part of one that has a sorting order of its own. Graphics draw by sorting order,
// then in tree order. The root canvas lays out and batches the whole tree, and only after something in it has
// changed. Disabling a canvas hides what is below it.
class Canvas final : public UiComponent, private DrawSource {
 public:
  // The enabled root canvases.
  static std::vector<Canvas*> Roots();
  // Brings every canvas up to date now. The frame loop does so after the late updates.
  static void ForceUpdateCanvases();
  // For a graphic whose mesh alone is to be made again: tells the root canvas that gathered it, which then
  // makes that mesh and leaves the rest of its tree as it was. False when no canvas holds the graphic as
  // gathered; then the tree has to be gathered again.
  static bool NoteRemesh(Graphic& graphic);

  Canvas();
  ~Canvas() override;

  bool isRootCanvas() const { return rootCanvas() == this; }
  Canvas* rootCanvas() const;

  // A nested canvas uses its own order, and leaves the clipping above it, only with `overrideSorting`.
  int sortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { Change(m_sortingOrder, order); }
  bool overrideSorting() const { return m_overrideSorting; }
  void SetOverrideSorting(bool on) { Change(m_overrideSorting, on); }

  // These are settings of the root; a nested canvas answers with its root's.
  RenderMode renderMode() const { return rootCanvas()->m_renderMode; }
  void SetRenderMode(RenderMode mode);
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return rootCanvas()->m_planeDistance; }
  void SetPlaneDistance(float distance);

  // The area covered, in pixels, and the pixels to a canvas unit.
  Rect pixelRect() const;
  float scaleFactor() const;

  // Appends the graphics of `object` and all below it, in tree order, with what they inherit from `scope`.
  static void GatherTree(SceneObject* object, UiScope scope, std::vector<CanvasItem>& items);

  // Of a root canvas: its graphics from back to front, brought up to date.
  const std::vector<CanvasItem>& items();

  void ModifyScope(UiScope& scope) override;
  bool isCanvas() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  struct OwnPose {
    Vec2 sizeDelta;
    Vec2 anchoredPosition;
    Vec3 scale;
  };

  bool isOverlay() const;
  bool IsSeenBy(const Camera& camera) const;
  void Submit(const Camera& camera, DrawList& draws) override;
  void FitToView();
  void Refresh();
  void Remesh();
  // What a gathering of the whole tree also finds: the lists drawn through layers, and where.
  struct Layered {
    std::optional<Mat4> canvasToPixels;
    std::vector<Ref<UiComponent>> lists;
  };
  static void Gather(SceneObject* object, UiScope scope, std::vector<CanvasItem>& items, Layered* layered);
  std::optional<Mat4> CanvasToPixels() const;

  RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_worldCamera;
  float m_planeDistance = 100;
  int m_sortingOrder = 0;
  bool m_overrideSorting = false;

  std::optional<OwnPose> m_ownPose;  // From before FitToView took over.
  std::vector<CanvasItem> m_items;
  std::vector<Ref<UiComponent>> m_layered;  // Lists whose content the last gathering drew through layers.
  std::unique_ptr<CanvasBatch> m_batch;
  std::optional<std::uint64_t> m_gatheredRevision;
  std::uint64_t m_gatherRound = 0;
  std::vector<size_t> m_noted;     // Items whose meshes are to be made again.
  std::vector<size_t> m_remeshed;  // Items whose meshes were made again since the batch was.
  bool m_batchStale = true;
};

// Beside a root canvas: scales it so that the whole reference size fits the screen; the canvas is larger than
// that in one direction when the screen has another shape. Without one a canvas unit is a pixel.
class CanvasScaler final : public UiComponent {
 public:
  Vec2 referenceResolution{1080, 1920};
};

// Beside a canvas: while this is disabled, the canvas's graphics take no hits. A canvas without one takes
// them.
class GraphicRaycaster final : public UiComponent {};

}  // namespace hueloom
