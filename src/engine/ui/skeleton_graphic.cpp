/*
 * Plays a skeleton's animation as a canvas graphic. Update advances it by scaled time, a changed
 * pose marks the vertices dirty, and OnPopulateMesh builds the mesh from the skeleton's quads.
 * Frames are asked for one at a time, while it plays.
 */
#include "engine/ui/skeleton_graphic.h"

#include "engine/assets/assets.h"
#include "engine/core/frames.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"

namespace hueloom {

void SkeletonGraphic::SetSkeletonData(const SkeletonData& data) {
  // Replaces the earlier skeleton together with its handlers, so onStart has to be added anew.
  m_skeleton.emplace(data);
  m_skeleton->onStart.Add(this, [this] {
    if (isActiveAndEnabled()) AskWhilePlaying();
  });
  SetVerticesDirty();
}

void SkeletonGraphic::Advance(float seconds) {
  if (m_skeleton && m_skeleton->Advance(seconds)) SetVerticesDirty();
}

void SkeletonGraphic::AskWhilePlaying() const {
  if (m_timeScale != 0 && m_skeleton && m_skeleton->isPlaying()) Frames::Next();
}

void SkeletonGraphic::SetTimeScale(float scale) {
  m_timeScale = scale;
  if (isActiveAndEnabled()) AskWhilePlaying();
}

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  AskWhilePlaying();
}

void SkeletonGraphic::Update() {
  if (m_timeScale != 0) Advance(Time::deltaTime() * m_timeScale);
  // Asked after the advance, so an animation that has just ended asks for no further frame.
  AskWhilePlaying();
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& mesh) {
  if (!m_skeleton) return;
  Texture* page = nullptr;
  for (const Skeleton::Quad& quad : m_skeleton->BuildQuads()) {
    const Sprite* sprite = Assets::GetSprite(std::string(quad.sprite));
    if (!sprite) continue;
    if (page && page != sprite->texture())
      Log::Error("The sprite {} is on another atlas page than its rig", quad.sprite);
    m_texture = page = sprite->texture();
    // Added without positions, which the loop fills from the posed corners: vertex 0 takes corner
    // 1, and vertex 3 takes corner (3 + 1) % 4 = 0.
    const std::span<Vertex> added = mesh.AddQuad({}, Color32::From(quad.color * color()), sprite->uvRect());
    // The skeleton's corners start at the bottom left, the mesh's at the top left.
    for (size_t i = 0; i < added.size(); ++i) added[i].position = Vec3(quad.corners[(i + 1) % 4], 0);
  }
}

}  // namespace hueloom
