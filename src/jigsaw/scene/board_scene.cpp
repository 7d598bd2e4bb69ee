/*
 * Builds the board scene in code: a camera rig, the board with its sheets, numbers and input, and
 * a small studio for thumbnails. The parts are wired together through public fields that are
 * filled in here. Layers decide which camera shows an object, and BoardOrder decides what covers
 * what on the board. The board and its main camera start switched off, until PJigsawGameController
 * opens a puzzle.
 */
#include "engine/assets/assets.h"
#include "engine/kit/theme.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "jigsaw/board/background_renderer.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/board/pjigsaw_number_controller.h"
#include "jigsaw/camera/pjigsaw_finish_render_camera.h"
#include "jigsaw/camera/pjigsaw_screen_adaptor.h"
#include "jigsaw/data/pjigsaw_auto_saver.h"
#include "jigsaw/effects/pjigsaw_ao_camera.h"
#include "jigsaw/effects/pjigsaw_area_mask_camera.h"
#include "jigsaw/effects/pjigsaw_custom_light_direction.h"
#include "jigsaw/effects/pjigsaw_flow_light.h"
#include "jigsaw/effects/pjigsaw_glow_outline_camera.h"
#include "jigsaw/input/pjigsaw_drag_ctrl.h"
#include "jigsaw/piece/chunk_batch.h"
#include "jigsaw/piece/chunk_render_controller.h"
#include "jigsaw/pjigsaw_define.h"
#include "jigsaw/pjigsaw_listener.h"
#include "jigsaw/scene/board_kit.h"

namespace hueloom::board_kit {
namespace {

using Define = PJigsawDefine;

// World units to a board unit on a 9:16 screen, whose width then shows the picture and its card.
constexpr float kBoardScale = 0.3f;
// On a 9:16 screen half the width is 5.38 * 0.3 = 1.614 world units, and 16 / 9 of that gives a
// half height of about 2.87.
constexpr float kViewHalfHeight = 5.38f * kBoardScale * 16 / 9;
// The camera looks a little low, which leaves more room under the board, where the piece strip is.
constexpr Vec3 kCameraPosition{0, -0.2f, -50};
constexpr float kBoardCameraDepth = -1;
constexpr float kOverlayCameraDepth = 100;  // Above the windows.

// What the bake draws backgrounds with.
constexpr Color kPaperColor = Color::Hex(0xFFFDF9);
constexpr Color kCutColor = Color::Hex(0xB0A399);

// The layer is what the camera sees, not where it sits: its object stays on the parent's layer.
// The view height is the board's, which the thumbnail studio replaces with its own.
Camera* AddCamera(SceneObject* parent, std::string name, std::string_view layer) {
  auto* camera = Add<Camera>(parent, std::move(name));
  camera->cullingMask = Layers::Mask(layer);
  camera->orthographicSize = kViewHalfHeight;
  return camera;
}

template <class T>
T* AddCameraWith(SceneObject* parent, std::string name, std::string_view layer) {
  return AddCamera(parent, std::move(name), layer)->sceneObject()->AddComponent<T>();
}

void AddCameraRig(SceneObject* stage) {
  auto* rig = Add<PJigsawCamera>(stage, "PJigsawCamera");
  SceneObject* object = rig->sceneObject();
  rig->transform()->SetLocalPosition(kCameraPosition);

  rig->mainCamera = AddCamera(object, "mainCamera", Define::kLayer);
  // Of the cameras built here only this one sees the decor layer, so the numbers, the ring and the
  // light sweep are on screen but not in the finish photograph.
  rig->mainCamera->cullingMask |= Layers::Mask(Define::kDecorLayer);
  rig->mainCamera->depth = kBoardCameraDepth;
  rig->mainCamera->backgroundColor = theme::kBoard;
  rig->mainCamera->sceneObject()->AddComponent<PJigsawGlowOutlinePostEffect>()->shader =
      Shader::Find("Jigsaw_poly/GlowOverlay");
  rig->DisableCamera();

  rig->overlayCamera = AddCameraWith<PJigsawOverlayCamera>(object, "overlayCamera", Define::kOverlayLayer);
  rig->overlayCamera->GetComponent<Camera>()->depth = kOverlayCameraDepth;
  // Clearing would wipe the windows and the board that are already drawn beneath.
  rig->overlayCamera->GetComponent<Camera>()->clearFlags = Camera::ClearFlags::Nothing;
  rig->overlayCamera->Disable();

  rig->glowOutlineCamera =
      AddCameraWith<PJigsawGlowOutlineCamera>(object, "glowOutlineCamera", Define::kGlowLayer);
  rig->glowOutlineCamera->iterateShader = Shader::Find("Jigsaw_poly/GlowIterate");
  rig->areaMaskCamera =
      AddCameraWith<PJigsawAreaMaskCamera>(object, "areaMaskCamera", Define::kAreaMaskLayer);
  rig->areaMaskCamera->Disable(true);
  rig->aoCamera = AddCameraWith<PJigsawAOCamera>(object, "aoCamera", Define::kAOLayer);
}

template <class Renderer = MeshRenderer>
SceneObject* AddSheet(SceneObject* parent, std::string name, std::string_view shader, int order, Vec2 size) {
  auto* sheet = Add<Renderer>(parent, std::move(name));
  sheet->mesh = Mesh::Quad();
  sheet->sharedMaterial = Shared(shader);
  sheet->sortingOrder = order;
  sheet->transform()->SetLocalScale(Vec3(size, 1));
  return sheet->sceneObject();
}

// AddSheet hands out the one material of a shader, so values set through this reach each renderer
// that shares it.
Material* MaterialOf(const SceneObject* object) {
  return object->GetComponent<MeshRenderer>()->sharedMaterial;
}

// Hollow, since the background covers the middle. Its uvs are its positions.
Ref<Mesh> FrameMesh(Vec2 innerSize, Vec2 outerSize) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const Vertex& corner : Mesh::Quad()->vertices()) {
    // Each corner adds an inner and an outer vertex, so `inner` runs 0, 2, 4, 6, and the last
    // corner wraps round: (6 + 2) % 8 = 0. This counts on a quad of four vertices listed around
    // its edge; in another order the strips would cross.
    const auto inner = static_cast<uint32_t>(vertices.size());
    const uint32_t next = (inner + 2) % 8;
    for (const Vec2 size : {innerSize, outerSize}) {
      vertices.push_back({.position = corner.position * Vec3(size, 0), .uv = Vec2(corner.position) * size});
    }
    indices.insert(indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
  }
  Ref<Mesh> mesh = Mesh::Create();
  mesh->Set(vertices, indices);
  return mesh;
}

void AddSheets(PJigsawController& board) {
  SceneObject* root = board.root->sceneObject();
  const Vec2 size = board.renderSize;

  board.bgPicBottomObj =
      AddSheet(root, "bgPicBottomObj", "Jigsaw_poly/Backing", BoardOrder::kBacking, Vec2(1));
  // The mesh has its real size already, hence the scale of 1 above. It begins 0.05 inside the
  // picture's edge, under the background, so that no gap shows, and ends 0.5 outside: for a side
  // of 10, from 9.9 to 11.
  board.bgPicBottomObj->GetComponent<MeshRenderer>()->mesh = FrameMesh(size - 0.1f, size + 1.0f);
  Material* backing = MaterialOf(board.bgPicBottomObj);
  // In the same units as the frame's uvs, so the shader can tell where the picture's edge runs.
  backing->SetVector("_HalfSize", Vec4(size / 2.0f, 0, 0));
  backing->SetColor("_Color", theme::kCard);
  backing->SetColor("_Ink", kCutColor);
  backing->SetColor("_ShadowColor", kShadowColor.WithAlpha(0.14f));

  board.bgPicObj =
      AddSheet<BackgroundRenderer>(root, "bgPicObj", "Jigsaw_poly/Background", BoardOrder::kBackground, size);
  MaterialOf(board.bgPicObj)->SetColor("_Paper", kPaperColor);
  MaterialOf(board.bgPicObj)->SetColor("_Ink", kCutColor);

  // Extends 0.3 past the picture on each side, which leaves room for shadows that fall over its
  // edge.
  board.aoObj = AddSheet(root, "aoObj", "Jigsaw_poly/RestingShadow", BoardOrder::kRestingShadow, size + 0.6f);
  MaterialOf(board.aoObj)->SetColor("_Color", kShadowColor.WithAlpha(0.5f));

  SceneObject* sweep =
      AddSheet(root, "flowLightRenderer", "Jigsaw_poly/FlowLight", BoardOrder::kLightSweep, size);
  sweep->SetLayer(Layers::Named(Define::kDecorLayer));
  sweep->SetActive(false);
  board.flowLightRenderer = sweep->AddComponent<PJigsawFlowLight>();
}

void AddNumbers(SceneObject* board, SceneObject* root) {
  RectTransform* rect = RectTransform::Create("canvas", root);
  rect->sceneObject()->SetLayer(Layers::Named(Define::kDecorLayer));
  auto* numbers = board->AddComponent<PJigsawNumberController>();
  numbers->itemPF = &kNumber;
  numbers->itemHolder = rect;
  numbers->canvas = rect->sceneObject()->AddComponent<Canvas>();
  numbers->canvas->SetRenderMode(RenderMode::WorldSpace);
  // Above the sides but below the tops of resting pieces, so a placed piece covers its number.
  numbers->canvas->SetSortingOrder(BoardOrder::kNumbers);
  // The numbers are only looked at; with the raycaster off they do not catch touches.
  rect->sceneObject()->AddComponent<GraphicRaycaster>()->SetEnabled(false);
}

// Outside the board, so that it keeps its size at every zoom.
PJigsawLongPressProgress* AddRing(SceneObject* stage) {
  auto* ring = Add<PJigsawLongPressProgress>(stage, "longPressProgressObj", Define::kDecorLayer);
  ring->sceneObject()->SetActive(false);
  ring->transform()->SetLocalScale(0.36f);
  ring->spRenderer = ring->sceneObject()->AddComponent<SpriteRenderer>();
  ring->spRenderer->SetSprite(Assets::GetSprite("board_ring"));
  ring->spRenderer->SetColor(theme::kPrimary);
  ring->spRenderer->sortingOrder = BoardOrder::kEffects;
  ring->spRenderer->sharedMaterial = Shared("Jigsaw_poly/RadialFill");
  ring->spRenderer->sharedMaterial->SetColor("_TrackColor", theme::kPrimary.WithAlpha(0.18f));
  return ring;
}

void AddInput(SceneObject* board, SceneObject* stage) {
  auto* input = board->AddComponent<PJigsawDragCtrl>();
  // An edge of the picture can be brought to the middle of the screen, and a little past it vertically.
  input->clampInfo_11 = {.left = -1.5f, .right = 1.5f, .up = 1.9f, .down = -1.7f};
  input->moveInfo = {.shouldMoveAfterDrag = true, .moveDamping = 16, .maxMoveSpeed = 7};
  input->autoZoomOnFirstClick = true;
  input->longPressProgressObj = AddRing(stage);
}

void AddBoard(SceneObject* stage) {
  auto* board = Add<PJigsawController>(stage, "PJigsawController", Define::kLayer);
  SceneObject* object = board->sceneObject();
  object->AddComponent<PJigsawListener>();
  object->AddComponent<PJigsawAutoSaver>();
  AddInput(object, stage);

  board->root = Add<PJigsawScreenAdaptor>(object, "root")->transform();
  // Everything below root is thus in board units: a sheet 10 wide covers 3 world units. AddSheets
  // and AddNumbers build under root, so it has to exist before they run.
  board->root->SetLocalScale(kBoardScale);
  board->Hide();
  SceneObject* root = board->root->sceneObject();
  AddSheets(*board);
  AddNumbers(object, root);
  board->chunkHolder = Add<ChunkBatch>(root, "chunkHolder")->transform();
  board->chunkAreaMaskHolder = Add<Transform>(root, "chunkAreaMaskHolder");
  board->chunkTemplate = &kChunk;
  board->chunkAreaMaskTemplate = &kChunkAreaMask;
  board->finishRenderCamera =
      AddCameraWith<PJigsawFinishRenderCamera>(root, "finishRenderCamera", Define::kLayer);
  // Keeps it from drawing every frame; a disabled camera can still be told to render, as
  // RenderChunk does with its own.
  board->finishRenderCamera->GetComponent<Camera>()->SetEnabled(false);

  board->lightObj = Add<PJigsawCustomLightDirection>(stage, "lightObj")->sceneObject();
  board->lightObj->transform()->SetLocalEulerAngles({45, 30, 0});
  board->lightObj->SetActive(false);

  board->srcChunkTopMaterial = Shared("Jigsaw_poly/ChunkTop");
  board->srcChunkSideMaterial = board->srcChunkSidePickUpMaterial = Shared("Jigsaw_poly/ChunkSide");
  // A copy, because the sheen is meant for lifted pieces alone: set on the shared material, it
  // would show on resting ones too. The sides have no such difference and use one material for
  // both.
  board->srcChunkTopPickUpMaterial = Material::Copy(*board->srcChunkTopMaterial);
  board->srcChunkTopPickUpMaterial->SetFloat("_Sheen", 0.4f);
}

void AddThumbnailStudio(SceneObject* stage) {
  // Children added without a layer take over this one, the only layer that renderCam sees.
  auto* studio = Add<ChunkRenderController>(stage, "ChunkRenderController", Define::kThumbnailLayer);
  studio->renderChunkTemplate = &kChunkThumbnail;
  studio->chunkHolder = Add<Transform>(studio->sceneObject(), "chunkHolder");
  studio->renderBoundsObj = Add<MeshRenderer>(studio->sceneObject(), "renderBoundsObj");
  studio->renderBoundsObj->mesh = Mesh::Quad();
  // Never drawn: it only marks the area that OnWake measures and the copies are fitted to.
  studio->renderBoundsObj->SetEnabled(false);
  studio->renderCam = AddCamera(studio->sceneObject(), "renderCam", Define::kThumbnailLayer);
  studio->renderCam->transform()->SetLocalPosition({0, 0, kCameraPosition.z});
  // Half the height of the unit quad above, so the view is exactly as high as that area.
  studio->renderCam->orthographicSize = 0.5f;
  studio->renderCam->SetEnabled(false);
}

// Constructed during static initialisation, this ties the builder to the name that StartBoard
// passes to Scene::LoadNow.
const Scene kBoardScene(std::string(Define::kScene), [](SceneObject* stage) {
  AddCameraRig(stage);
  AddBoard(stage);
  AddThumbnailStudio(stage);
});

}  // namespace
}  // namespace hueloom::board_kit
