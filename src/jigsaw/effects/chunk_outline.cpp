/*
 * Builds a glowing outline from a run of a piece's top vertices and animates its material.
 * BuildOutline has to come first: it makes the mesh and the height range without which
 * PlayShowAnim does nothing. After that LateUpdate copies the animated fields to the material
 * until the animation reaches its empty state. Enabled outlines stand in a shared list, and the
 * glow camera is told whenever that list changes.
 */
#include "jigsaw/effects/chunk_outline.h"

#include <algorithm>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"
#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/data/chunk_object_data.h"
#include "jigsaw/effects/pjigsaw_glow_outline_camera.h"

namespace hueloom {
namespace {

std::vector<ChunkOutline*>& Showing() {
  return Immortal<std::vector<ChunkOutline*>>();
}

void TellGlow() {
  const PJigsawCamera* rig = PJigsawCamera::Instance();
  if (rig && rig->glowOutlineCamera) rig->glowOutlineCamera->OnOutlinesChanged();
}

}  // namespace

const std::vector<ChunkOutline*>& ChunkOutline::AllShowingOutlines() {
  return Showing();
}

void ChunkOutline::OnEnable() {
  Showing().push_back(this);
  // Told after the list has changed, so that a handler reading AllShowingOutlines finds the new
  // state.
  TellGlow();
}

void ChunkOutline::OnDisable() {
  m_StartAnim = false;
  // The list holds raw pointers, so an outline must leave it here before it is destroyed.
  std::erase(Showing(), this);
  TellGlow();
}

void ChunkOutline::BuildOutline(const ChunkObjectData& data, Mesh* topMesh) {
  // The flag is set even when there is no vertex info, so a later call with better data does
  // nothing.
  if (std::exchange(m_IsAlreadyBuild, true) || !data.outlineVertexInfo) return;
  const int first = std::max(data.outlineVertexInfo->vStart, 0);
  // vEnd is inclusive, hence the + 1 in the copy below. With vStart 4, vEnd 9 and 8 vertices, the
  // range is 4 to 7 and four points are taken.
  const int last = std::min(data.outlineVertexInfo->vEnd, static_cast<int>(data.vertices_top.size()) - 1);
  if (first > last) return;

  // Waking now makes sure that OnDestroy frees what is made below, even if the outline never shows.
  outlineRendererObj->sceneObject()->SetActive(true);
  Show();
  Hide();

  std::vector<Vec3>& points = GetComponent<LineRenderer>()->positions;
  points.assign(data.vertices_top.begin() + first, data.vertices_top.begin() + last + 1);
  outlineRendererObj->mesh = m_OutlineMesh = Mesh::Create();
  outlineMaskObj->mesh = topMesh;
  Bake();

  const auto height = [this](Vec3 point) { return transform()->TransformPoint(point).y; };
  // The highest and lowest points are chosen by world height but stored in local space, so they
  // stay right when the piece moves without turning.
  m_OriginalAnimParams = {std::ranges::max(points, {}, height), std::ranges::min(points, {}, height)};
  SetAnimParams(*m_OriginalAnimParams, false);
}

void ChunkOutline::Bake() {
  GetComponent<LineRenderer>()->BakeMesh(*m_OutlineMesh, *PJigsawCamera::Instance()->mainCamera);
}

void ChunkOutline::SetAnimParams(const AnimParams& params, bool useMatrix) {
  if (!m_OutlineMesh) return;
  Material* material = outlineRendererObj->material();
  material->SetVector("_TargetPos", Vec4(params.bottomPos, 0));
  material->SetFloat("_MaxDist", glm::distance(params.topPos, params.bottomPos));
  // The matrix must bring vertices into the space of the two positions: identity when these are
  // local, otherwise local to world and then world to target.
  material->SetMatrix("_PosMatrix", useMatrix ? params.matrix * transform()->localToWorld() : Mat4(1));
}

std::optional<ChunkOutline::AnimParams> ChunkOutline::CalcGroupOutlineAnimParams(
    std::span<ChunkOutline* const> outlines, const Mat4& worldToTarget) {
  std::optional<AnimParams> world;
  for (const ChunkOutline* outline : outlines) {
    if (!outline->m_OriginalAnimParams) continue;
    const Vec3 top = outline->transform()->TransformPoint(outline->m_OriginalAnimParams->topPos);
    const Vec3 bottom = outline->transform()->TransformPoint(outline->m_OriginalAnimParams->bottomPos);
    // The first usable outline seeds both ends, and the others widen them: tops at 3 and 5 with
    // bottoms at 1 and 2 give 5 and 1. Heights are compared in world space, and the conversion to
    // the target space comes last.
    if (!world) world = {top, bottom};
    if (top.y > world->topPos.y) world->topPos = top;
    if (bottom.y < world->bottomPos.y) world->bottomPos = bottom;
  }
  if (!world) return std::nullopt;
  return AnimParams{worldToTarget * Vec4(world->topPos, 1), worldToTarget * Vec4(world->bottomPos, 1),
                    worldToTarget};
}

void ChunkOutline::PlayShowAnim() {
  if (!m_OriginalAnimParams) return;
  Show();
  anim->Play(kShowState);
  // Applies the state's first values at once, so that the push below does not send those left by
  // an earlier run.
  anim->Advance(0);
  m_StartAnim = true;
  PushMaterialValues();
  Frames::Next();
}

void ChunkOutline::LateUpdate() {
  if (!m_StartAnim) return;
  // Pushed before the end is tested, so the last animated values still reach the material.
  PushMaterialValues();
  if (anim->IsInState(kEmptyState)) return Hide();
  Frames::Next();
}

void ChunkOutline::PushMaterialValues() {
  Material* material = outlineRendererObj->material();
  // Runs backwards: a showFactor of 0.25 gives 0.75. The intensity below never starts from zero: 0
  // gives 0.2, and 0.5 gives 0.6.
  material->SetFloat("_Factor", Lerp(1, 0, showFactor));
  material->SetFloat("_Intensity", Lerp(0.2f, 1, intensity));
  material->SetFloat("_NoiseFactor", Lerp(-0.05f, 1, disappearFactor));
  const float width = Clamp01(lineWidth);
  // The width is part of the baked mesh, so a change needs a new bake; an unchanged width skips
  // that work. The new width is stored before Bake reads it.
  if (std::exchange(GetComponent<LineRenderer>()->widthMultiplier, width) != width) Bake();
}

}  // namespace hueloom
