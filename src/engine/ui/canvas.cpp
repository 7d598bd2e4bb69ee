/*
 * Turns a tree of UI objects into a sorted list of graphics and hands that to a batch to draw.
 * Refresh fits the root to its view, then either remakes the few meshes noted by NoteRemesh or,
 * when the revision of the tree has changed, lays it out and gathers it whole. It runs from the
 * frame hook, from items() and again from Submit, and does little when nothing has changed. Submit
 * then patches or rebuilds the batch. The gather round ties a graphic to its place in the list, so
 * an old place is never used.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/application/frame_phases.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_layer.h"

namespace hueloom {
namespace {

// Making a mesh may move other objects, such as the pictures inside a text; then the canvas goes round again.
constexpr int kMaxRebuildRounds = 3;

struct Canvases {
  std::vector<Canvas*> enabled;
  Ref<Camera> overlayCamera;
};

// Shows the screen's pixels as world units, above every other camera.
Camera* OverlayCamera() {
  Ref<Camera>& camera = Immortal<Canvases>().overlayCamera;
  if (!camera) {
    SceneObject* const object = SceneObject::Create("[OverlayCamera]");
    World::KeepAcrossScenes(object);
    camera = object->AddComponent<Camera>();
    camera->depth = 1000;
    // IsSeenBy matches overlay canvases to this camera itself, not by layer, so an empty mask does
    // not hide them.
    camera->cullingMask = 0;
    camera->clearFlags = Camera::ClearFlags::Nothing;
  }
  // Set at every call, to follow the screen. At 1080 by 1920 the centre is (540, 960) and the half
  // height 960, which puts world (0, 0) in a corner of the view.
  const Vec2 center = Vec2(Screen::size()) / 2.0f;
  camera->orthographicSize = center.y;
  camera->transform()->SetLocalPosition(Vec3(center, -500));
  return camera;
}

const FrameHook kRebuild(FramePhase::UiRebuild, &Canvas::ForceUpdateCanvases);

}  // namespace

std::vector<Canvas*> Canvas::Roots() {
  // A copy, so that canvases may be enabled or disabled while a caller loops over the roots.
  std::vector<Canvas*> roots = Immortal<Canvases>().enabled;
  std::erase_if(roots, [](const Canvas* canvas) { return !canvas->isRootCanvas(); });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  bool anyOverlay = false;
  for (Canvas* root : Roots()) {
    if (root->isDestroyed()) continue;
    anyOverlay |= root->isOverlay();
    Guarded("Canvas", [root] { root->Refresh(); });
  }
  // With no overlay canvas, the camera is not made just to be turned off.
  if (anyOverlay || Immortal<Canvases>().overlayCamera) OverlayCamera()->SetEnabled(anyOverlay);
}

Canvas::Canvas() : m_batch(std::make_unique<CanvasBatch>()) {}

Canvas::~Canvas() = default;

Canvas* Canvas::rootCanvas() const {
  // Starts at the parent, so that the canvas cannot find itself, and goes on from canvas to canvas
  // up to the topmost.
  const SceneObject* parent = sceneObject()->parent();
  const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return above ? above->rootCanvas() : const_cast<Canvas*>(this);
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (Change(m_renderMode, mode)) FitToView();
}

Camera* Canvas::worldCamera() const {
  return renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : rootCanvas()->m_worldCamera.get();
}

void Canvas::SetWorldCamera(Camera* camera) {
  if (Change(m_worldCamera, camera)) FitToView();
}

void Canvas::SetPlaneDistance(float distance) {
  if (Change(m_planeDistance, distance)) FitToView();
}

bool Canvas::isOverlay() const {
  // A canvas in ScreenSpaceCamera mode counts as an overlay for as long as it has no camera.
  return renderMode() != RenderMode::WorldSpace && !worldCamera();
}

Rect Canvas::pixelRect() const {
  const Camera* camera = worldCamera();
  return Rect::FromMinMax(Vec2(0), camera ? camera->pixelSize() : Vec2(Screen::size()));
}

float Canvas::scaleFactor() const {
  const auto* scaler = rootCanvas()->GetComponent<CanvasScaler>();
  if (!scaler || pixelRect().isEmpty()) return 1;
  const Vec2 ratio = pixelRect().size() / scaler->referenceResolution;
  // The smaller ratio lets the whole reference fit. For 1080 by 1920 on a screen of 1440 by 2400
  // the ratios are 1.33 and 1.25, so the factor is 1.25 and the canvas measures 1152 by 1920
  // units.
  return std::min(ratio.x, ratio.y);
}

const std::vector<CanvasItem>& Canvas::items() {
  Refresh();
  return m_items;
}

void Canvas::ModifyScope(UiScope& scope) {
  const auto* raycaster = GetComponent<GraphicRaycaster>();
  if (raycaster) scope.raycasterEnabled = raycaster->enabled();
  // With its own order a nested canvas also drops the clip and the rounded mask from above.
  if (!m_overrideSorting) return;
  scope.sortingOrder = m_sortingOrder;
  scope.clip.reset();
  scope.roundedMask = nullptr;
}

void Canvas::OnEnable() {
  Immortal<Canvases>().enabled.push_back(this);
  SetVisible(true);
  FitToView();
  // At once, not at the next rebuild: what the frame's updates size against the canvas then sees its new
  // size.
  Screen::onResized.Add(this, &Canvas::FitToView);
}

void Canvas::OnDisable() {
  std::erase(Immortal<Canvases>().enabled, this);
  SetVisible(false);
  Screen::onResized.Remove(this);
}

void Canvas::OnParentChanged() {
  // A window is made as a root and then put below the real one: it gets back the shape that it was built
  // with.
  if (isRootCanvas() || !m_ownPose) return;
  // Emptied here, so that a canvas that becomes a root again has its pose saved afresh.
  const OwnPose pose = *std::exchange(m_ownPose, std::nullopt);
  rectTransform()->SetSizeDelta(pose.sizeDelta);
  rectTransform()->SetAnchoredPosition(pose.anchoredPosition);
  rectTransform()->SetLocalScale(pose.scale);
}

void Canvas::FitToView() {
  if (!isActiveAndEnabled() || !isRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
  const Rect pixels = pixelRect();
  if (pixels.isEmpty()) return;

  RectTransform* const rect = rectTransform();
  // Saved at the first fit only; a later one would save the fitted size instead.
  if (!m_ownPose) m_ownPose = OwnPose{rect->sizeDelta(), rect->anchoredPosition(), rect->localScale()};
  const float factor = scaleFactor();
  Vec3 center(pixels.center(), 0);
  float worldPerUnit = factor;
  if (const Camera* camera = worldCamera()) {
    center = camera->transform()->position() + camera->transform()->forward() * m_planeDistance;
    // An orthographic camera shows twice its size in height. With a size of 5, 1920 pixels and a
    // factor of 1, a canvas unit is 10 / 1920 world units.
    worldPerUnit *= 2 * camera->orthographicSize / pixels.height;
  }
  rect->SetSize(pixels.size() / factor);
  rect->SetPosition(center);
  // Divided by the parent's scale, so that the scale in the world comes out as `worldPerUnit`.
  rect->SetLocalScale(worldPerUnit / (rect->parent() ? rect->parent()->lossyScale() : Vec3(1)));
}

bool Canvas::NoteRemesh(Graphic& graphic) {
  Graphic::Gathered& gathered = graphic.m_gathered;
  Canvas* const canvas = gathered.canvas.get();
  // Another round means that the list has been, or is being, gathered anew, and `item` may point
  // at some other graphic.
  if (!canvas || gathered.round != canvas->m_gatherRound) return false;
  if (!std::exchange(gathered.noted, true)) canvas->m_noted.push_back(gathered.item);
  return true;
}

void Canvas::Refresh() {
  FitToView();
  if (!m_noted.empty() && m_gatheredRevision == sceneObject()->revision()) Remesh();
  for (int round = 0; round < kMaxRebuildRounds && m_gatheredRevision != sceneObject()->revision(); ++round) {
    RectTransform::RunLayout(sceneObject(), kHorizontal, false);
    RectTransform::RunLayout(sceneObject(), kVertical, false);
    // Read after the layout, whose own changes need no further round, and before the gathering,
    // whose changes do. If the last round still changes the tree, the revisions differ and the
    // next Refresh carries on.
    m_gatheredRevision = sceneObject()->revision();
    m_batchStale = true;
    m_noted.clear();
    m_remeshed.clear();

    // A mesh that changes while the tree is gathered marks the tree, as no place is known yet.
    ++m_gatherRound;
    m_items.clear();
    UiScope scope;
    scope.sortingOrder = m_sortingOrder;
    Layered layered{CanvasToPixels(), {}};
    Gather(sceneObject(), scope, m_items, &layered);
    m_layered = std::move(layered.lists);
    // The sort must be stable to keep tree order within a sorting order. Places are noted after
    // it, since they are indices into the sorted list.
    std::ranges::stable_sort(m_items, {}, [](const CanvasItem& item) { return item.scope.sortingOrder; });
    for (size_t i = 0; i < m_items.size(); ++i) m_items[i].graphic->m_gathered = {this, m_gatherRound, i};
  }
  for (const Ref<UiComponent>& list : m_layered) {
    if (ScrollLayer* layer = list ? list->movingLayer() : nullptr) layer->Update();
  }
}

std::optional<Mat4> Canvas::CanvasToPixels() const {
  if (m_renderMode == RenderMode::WorldSpace) return std::nullopt;
  const Camera* camera = isOverlay() ? OverlayCamera() : worldCamera();
  if (!camera || !camera->orthographic) return std::nullopt;
  const Vec2 half = camera->pixelSize() / 2.0f;
  // The projection gives -1 to 1, which becomes pixels: at a width of 1080, -1 goes to 0, 0 to 540
  // and 1 to 1080.
  return glm::scale(glm::translate(Mat4(1), Vec3(half, 0)), Vec3(half, 1)) * camera->projectionMatrix() *
         camera->worldToCameraMatrix() * transform()->localToWorld();
}

void Canvas::GatherTree(SceneObject* object, UiScope scope, std::vector<CanvasItem>& items) {
  Gather(object, std::move(scope), items, nullptr);
}

// The meshes that changed are made as a gathering would make them, after the layout, which a text's new
// size may change. Whatever moves touches the tree, which is then gathered whole.
void Canvas::Remesh() {
  RectTransform::RunLayout(sceneObject(), kHorizontal, false);
  RectTransform::RunLayout(sceneObject(), kVertical, false);
  for (int round = 0; round < kMaxRebuildRounds && !m_noted.empty(); ++round) {
    // Taking the list first lets a mesh note other graphics as it is made; they wait for the next
    // round.
    for (const size_t item : std::exchange(m_noted, {})) {
      if (m_gatheredRevision != sceneObject()->revision()) return;
      Graphic* const graphic = m_items[item].graphic.get();
      if (!graphic) continue;
      // Cleared before the mesh is made, so that a change during the making can be noted again.
      graphic->m_gathered.noted = false;
      graphic->mesh();
      m_remeshed.push_back(item);
    }
  }
  // A canvas that no camera asks for is not patched; past a point it is built again instead.
  if (m_remeshed.size() > m_items.size()) {
    m_remeshed.clear();
    m_batchStale = true;
  }
}

void Canvas::Gather(SceneObject* object, UiScope scope, std::vector<CanvasItem>& items, Layered* layered) {
  Graphic* graphic = nullptr;
  RectMask2D* mask = nullptr;
  for (size_t i = 0; i < object->components().size(); ++i) {
    UiComponent* component = object->components()[i]->AsUiComponent();
    if (!component) continue;
    if (!component->enabled()) {
      if (component->isCanvas()) return;
    } else if (RectMask2D* found = component->AsRectMask()) {
      mask = found;
    } else {
      component->ModifyScope(scope);
      if (!graphic) graphic = component->AsGraphic();
      if (ScrollLayer* layer = layered ? component->movingLayer() : nullptr) {
        scope.layerAhead = layer;
        layered->lists.emplace_back(component);
      }
    }
  }
  if (graphic) {
    graphic->mesh();
    items.push_back({graphic, scope});
  }
  // Applied last, so that it clips what is below the object but not the object's own graphic.
  if (mask) mask->ModifyScope(scope);

  const Mat4 toCanvas = scope.toCanvas;
  for (int i = 0; i < object->childCount(); ++i) {
    SceneObject* const child = object->child(i);
    if (!child->activeSelf()) continue;
    const Transform* pose = child->transform();
    UiScope inner = scope;
    // The pose of the object where gathering starts is left out, so items are in its own units.
    // For a root, Submit adds that pose through `localToWorld`.
    inner.toCanvas =
        toCanvas * ComposeMatrix(pose->localPosition(), pose->localRotation(), pose->localScale());
    if (ScrollLayer* layer = scope.layerAhead; layer && layer->IsContent(child)) {
      inner.layerAhead = nullptr;
      // If the layer can be placed, one item shows it, and the content is still gathered but
      // marked so that the batch skips it. If not, the content is drawn directly.
      const std::optional<CanvasItem> shown =
          layered->canvasToPixels ? layer->Place(inner, *layered->canvasToPixels) : std::nullopt;
      if (shown) items.push_back(*shown);
      inner.inLayer = shown.has_value();
    }
    Gather(child, inner, items, layered);
  }
}

bool Canvas::IsSeenBy(const Camera& camera) const {
  if (m_renderMode == RenderMode::WorldSpace) return camera.Sees(sceneObject()->layer());
  return &camera == (isOverlay() ? Immortal<Canvases>().overlayCamera : m_worldCamera).get();
}

void Canvas::Submit(const Camera& camera, DrawList& draws) {
  if (!isRootCanvas() || !IsSeenBy(camera)) return;
  // Effects set their materials just before the camera renders.
  Refresh();
  const bool fillsView = m_renderMode != RenderMode::WorldSpace;
  const std::optional<Rect> view = fillsView ? std::optional(rectTransform()->rect()) : std::nullopt;
  // The flag must be cleared in any case, so it is asked first. Patch is tried only on a current
  // batch, and when it gives up, even halfway, Build makes everything anew.
  if (std::exchange(m_batchStale, false) || m_batch->isOutdated() ||
      (!m_remeshed.empty() && !m_batch->Patch(m_items, m_remeshed, view))) {
    m_batch->Build(m_items, view);
  }
  m_remeshed.clear();
  m_batch->Submit(camera, transform()->localToWorld(), draws);
}

}  // namespace hueloom
