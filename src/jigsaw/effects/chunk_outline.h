#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace hueloom {

struct ChunkObjectData;

// The line around a piece that light runs down when its glow group is complete. It sits beside a
// LineRenderer, on an object that is active only while the animation plays.
class ChunkOutline : public Component {
 public:
  static constexpr const char* kShowState = "ChunkOutline_Show";
  static constexpr const char* kEmptyState = "Empty";

  // The two ends of a sweep, and the matrix that takes world space to theirs.
  struct AnimParams {
    Vec3 topPos{0};
    Vec3 bottomPos{0};
    Mat4 matrix{1};
  };

  // Set by the template.
  Ref<MeshRenderer> outlineRendererObj;
  Ref<MeshRenderer> outlineMaskObj;  // Rubs out what lies inside the piece, so a group glows as one shape.
  Ref<Animator> anim;

  // Driven by the animation, each from 0 to 1.
  float showFactor = 0;
  float intensity = 0;
  float disappearFactor = 0;
  float lineWidth = 1;

  static const std::vector<ChunkOutline*>& AllShowingOutlines();
  // One sweep across all of `outlines`; none when none of them has one.
  static std::optional<AnimParams> CalcGroupOutlineAnimParams(std::span<ChunkOutline* const> outlines,
                                                              const Mat4& worldToTarget);

  // Only the first call counts. A piece without an outline range gets no sweep, and never shows.
  void BuildOutline(const ChunkObjectData& data, Mesh* topMesh);
  const std::optional<AnimParams>& OriginalAnimParams() const { return m_OriginalAnimParams; }
  void SetAnimParams(const AnimParams& params, bool useMatrix);
  void PlayShowAnim();
  void Show() { sceneObject()->SetActive(true); }
  void Hide() { sceneObject()->SetActive(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Destroy(m_OutlineMesh); }
  // Asks for the next frame while its animation plays.
  void LateUpdate() override;

  void Bake();
  void PushMaterialValues();

  Ref<Mesh> m_OutlineMesh;
  bool m_IsAlreadyBuild = false;
  bool m_StartAnim = false;
  std::optional<AnimParams> m_OriginalAnimParams;
};

}  // namespace hueloom
