#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

namespace hueloom {

// Draws a skeleton about its pivot, tinted by its colour, and advances it in game time. A rig's sprites must
// lie on one page of the atlas.
class SkeletonGraphic final : public Graphic {
 public:
  // How fast its clips play; 0 holds them. A speed again asks for the frames of a clip that plays.
  float timeScale() const { return m_timeScale; }
  void SetTimeScale(float scale);

  // `data` must outlive the graphic.
  void SetSkeletonData(const SkeletonData& data);
  // Null without data. Call SetVerticesDirty or Advance after posing it by hand.
  Skeleton* skeleton() { return m_skeleton ? &*m_skeleton : nullptr; }
  void Advance(float seconds);

  Texture* mainTexture() const override { return m_texture; }

 private:
  void OnEnable() override;
  void Update() override;
  // While a clip plays at a speed, it moves in the next frame.
  void AskWhilePlaying() const;
  void OnPopulateMesh(VertexHelper& mesh) override;

  std::optional<Skeleton> m_skeleton;
  Ref<Texture> m_texture;
  float m_timeScale = 1;
};

}  // namespace hueloom
