/*
 * Builds the scene objects that a jigsaw board is made of: a chunk, its thumbnail copy, its area
 * mask and a number label. Each Template constant pairs an asset path with a builder, which
 * receives a root object, hangs components and children on it and wires the pointers between them.
 * A chunk's parts nest, so its mesh root, its faces and what hangs on the top face have to be made
 * in that order. Materials come from Shared, one for each shader name, so a change to one reaches
 * every renderer that holds it.
 */
#include <map>

#include "engine/assets/assets.h"
#include "engine/kit/theme.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "jigsaw/board/pjigsaw_number_controller.h"
#include "jigsaw/effects/chunk_lift_shadow.h"
#include "jigsaw/effects/chunk_outline.h"
#include "jigsaw/effects/pjigsaw_ao_camera.h"
#include "jigsaw/effects/pjigsaw_area_mask_camera.h"
#include "jigsaw/piece/chunk_batch.h"
#include "jigsaw/piece/chunk_effect.h"
#include "jigsaw/piece/chunk_object.h"
#include "jigsaw/piece/chunk_render_controller.h"
#include "jigsaw/pjigsaw_define.h"
#include "jigsaw/scene/board_kit.h"

namespace hueloom::board_kit {
namespace {

// Four tracks run on one timeline, each writing one float of the outline through a member pointer.
// Keys give time, then value: showFactor and intensity reach 1 at 0.6, disappearFactor climbs from
// 0 at 0.75 to 1 at 1.3, and lineWidth halves between 0.85 and 1.3. The tracks keep the raw
// pointer, so the outline must live as long as the clip; AddOutline puts both on one object.
AnimationClip OutlineShowClip(ChunkOutline* outline) {
  const auto drive = [outline](float ChunkOutline::*value, Curve curve) {
    return AnimationClip::Track{std::move(curve), [outline, value](float now) { outline->*value = now; }};
  };
  return {.name = ChunkOutline::kShowState,
          .tracks = {drive(&ChunkOutline::showFactor, {{0, 0, 0, 1}, {0.6f, 1}}),
                     drive(&ChunkOutline::intensity, {{0, 0.6f}, {0.6f, 1}}),
                     drive(&ChunkOutline::disappearFactor, {{0.75f, 0}, {1.3f, 1}}),
                     drive(&ChunkOutline::lineWidth, {{0.85f, 1}, {1.3f, 0.5f}})},
          .next = ChunkOutline::kEmptyState};
}

ChunkOutline* AddOutline(SceneObject* top) {
  auto* outline = Add<ChunkOutline>(top, "outlineObj", PJigsawDefine::kGlowLayer);
  SceneObject* object = outline->sceneObject();
  // Starts inactive, so a new chunk shows no outline until something activates this object.
  object->SetActive(false);
  auto* line = object->AddComponent<LineRenderer>();
  line->width = 0.17f;
  line->loop = true;
  outline->anim = object->AddComponent<Animator>();
  // Has no tracks, so falling back to it after the show clip writes none of the outline's values.
  outline->anim->AddState({.name = ChunkOutline::kEmptyState});
  outline->anim->AddState(OutlineShowClip(outline));
  outline->outlineRendererObj = Add<MeshRenderer>(object, "outlineRendererObj");
  outline->outlineRendererObj->sharedMaterial = Shared("Jigsaw_poly/Outline");
  outline->outlineMaskObj = Add<MeshRenderer>(object, "outlineMaskObj");
  outline->outlineMaskObj->sharedMaterial = Shared("Jigsaw_poly/OutlineMask");
  outline->outlineMaskObj->sortingOrder = 1;
  return outline;
}

// Both particle systems sit on the one inactive object, so a single SetActive governs ripple and
// stars together.
ParticleEffect* AddSparkle(SceneObject* chunk) {
  auto* effect = Add<ParticleEffect>(chunk, "completeEffObj", PJigsawDefine::kDecorLayer);
  effect->sceneObject()->SetActive(false);
  auto* ripple = effect->sceneObject()->AddComponent<ParticleSystem>();
  ripple->sortingOrder = BoardOrder::kEffects;
  // The two ends of each range are equal, so nothing varies: one motionless particle of size 0.4
  // with a lifetime of 0.4.
  ripple->settings = {.burst = 1,
                      .speed = {0, 0},
                      .lifetime = {0.4f, 0.4f},
                      .size = {0.4f, 0.4f},
                      .endScale = 4,
                      .fadeTime = 0.9f,
                      .colors = {Color::White().WithAlpha(0.7f)},
                      .sprite = Assets::GetSprite("board_ripple")};
  auto* stars = effect->sceneObject()->AddComponent<ParticleSystem>();
  stars->sortingOrder = BoardOrder::kEffects;
  stars->settings = {.burst = 14,
                     .radius = 0.12f,
                     .speed = {1.2f, 4},
                     .gravity = {0, -0.6f},
                     .drag = 5,
                     .lifetime = {0.45f, 0.8f},
                     .size = {0.16f, 0.36f},
                     .rotation = {-20, 20},
                     .spin = {-90, 90},
                     .growTime = 0.15f,
                     .endScale = 0.2f,
                     .colors = {Color::White(), Color::Hex(0xFFE08A), theme::kGold},
                     .sprite = Assets::GetSprite("board_sparkle")};
  return effect;
}

// Needs chunk->meshRootObj to exist, since the face becomes its child. The back pointer is how the
// face renderer reaches its chunk.
SceneObject* AddFace(ChunkObject* chunk, std::string name) {
  auto* face = Add<ChunkFaceRenderer>(chunk->meshRootObj, std::move(name));
  face->chunk = chunk;
  return face->sceneObject();
}

// The order matters: AddFace parents to meshRootObj, and the collider, outline and lift shadow all
// hang on topObj.
void BuildChunk(SceneObject* root) {
  root->SetLayer(Layers::Named(PJigsawDefine::kLayer));
  auto* chunk = root->AddComponent<ChunkObject>();
  chunk->meshRootObj = SceneObject::Create("meshRootObj", root);
  chunk->sideObj = AddFace(chunk, "sideObj");
  chunk->topObj = AddFace(chunk, "topObj");
  chunk->topObj->AddComponent<MeshCollider>();
  chunk->outlineObj = AddOutline(chunk->topObj);
  chunk->chunkEffect = root->AddComponent<ChunkEffect>();
  chunk->chunkEffect->completeEffObj = AddSparkle(root);

  chunk->liftShadow = Add<ChunkLiftShadow>(chunk->topObj, "liftShadow");
  // Only the component is switched off here, while the outline, sparkle and AO objects are
  // inactive as a whole.
  chunk->liftShadow->SetEnabled(false);
  chunk->liftShadow->mesh = Mesh::Quad();
  chunk->liftShadow->sortingOrder = BoardOrder::kLiftedShadow;
  chunk->liftShadow->sharedMaterial = Shared("Jigsaw_poly/LiftShadow");
  // This writes to the material that all lift shadows share. Each chunk built sets the same tint
  // again; a tint for one chunk alone would need a material of its own.
  chunk->liftShadow->sharedMaterial->SetColor("_Color", kShadowColor.WithAlpha(0.36f));

  chunk->aoRenderer = Add<ChunkAORenderer>(chunk->meshRootObj, "aoRenderer", PJigsawDefine::kAOLayer);
  chunk->aoRenderer->sceneObject()->SetActive(false);
  chunk->aoRenderer->meshRenderer = chunk->aoRenderer->sceneObject()->AddComponent<MeshRenderer>();
  chunk->aoRenderer->meshRenderer->sharedMaterial = Shared("Jigsaw_poly/Silhouette");
}

void BuildThumbnail(SceneObject* root) {
  root->SetLayer(Layers::Named(PJigsawDefine::kThumbnailLayer));
  auto* copy = root->AddComponent<ChunkRenderObject>();
  copy->meshRootObj = SceneObject::Create("meshRootObj", root);
  copy->topObj = Add<MeshRenderer>(copy->meshRootObj, "topObj");
  // The foot is a child of the top face, so moving or hiding the top takes the foot along.
  copy->footObj = Add<MeshRenderer>(copy->topObj->sceneObject(), "footObj");
  copy->footObj->sortingOrder = -1;
}

void BuildAreaMask(SceneObject* root) {
  root->SetLayer(Layers::Named(PJigsawDefine::kAreaMaskLayer));
  auto* renderer = root->AddComponent<MeshRenderer>();
  renderer->sharedMaterial = Shared("Jigsaw_poly/Silhouette");
  // Set through material() and not sharedMaterial, because the AO renderers of the chunks hold the
  // same shared Silhouette material and a write to that would reach them too.
  renderer->material()->SetFloat("_RimPixels", 3);
  root->AddComponent<ChunkAreaMaskRenderer>()->meshRenderer = renderer;
}

// At scale 1 its digits are one board unit to the em.
void BuildNumber(SceneObject* root) {
  constexpr float kFontSize = 100;
  RectTransform::Of(root);
  RectTransform* rect = RectTransform::Create("lb_Num", root);
  // Undoes the font size: 100 times 1/100 is 1. Both use kFontSize, so changing it leaves the size
  // on the board as it is.
  rect->SetLocalScale(1 / kFontSize);
  auto* text = rect->sceneObject()->AddComponent<Text>();
  text->SetFontSize(kFontSize);
  text->SetWrap(false);
  text->SetColor(theme::kMuted);
  text->SetRaycastTarget(false);
  root->AddComponent<PJigsawNumberItem>()->lb_Num = text;
}

}  // namespace

const Template kChunk("Jigsaw_poly/Chunk", BuildChunk);
const Template kChunkThumbnail("Jigsaw_poly/RenderChunk", BuildThumbnail);
const Template kChunkAreaMask("Jigsaw_poly/ChunkAreaMask", BuildAreaMask);
const Template kNumber("Jigsaw_poly/Number", BuildNumber);

// Callers with the same shader name get the same pointer. The map is local to the function, so it
// is ready at the first call, even one made during static initialisation.
Material* Shared(std::string_view shaderName) {
  static std::map<std::string, Ref<Material>, std::less<>> materials;
  auto known = materials.find(shaderName);
  // The transparent comparator lets find take the string_view as it is; a std::string key is built
  // only on a miss. The entry starts null and the next line fills any null entry, so a creation
  // that gave null is tried again on the next call.
  if (known == materials.end()) known = materials.emplace(shaderName, nullptr).first;
  if (!known->second) known->second = Material::Create(shaderName);
  return known->second;
}

}  // namespace hueloom::board_kit
