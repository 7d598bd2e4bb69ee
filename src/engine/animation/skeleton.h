#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/core/event.h"

namespace hueloom {

// One posed copy of a rig, with a single track that plays its clips. Whoever draws it also advances it.
class Skeleton {
 public:
  struct Quad {
    std::string_view sprite;
    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners;
    Color color;
  };

  // `data` must outlive the skeleton. Throws std::invalid_argument if it names a bone that it lacks.
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& data() const { return *m_data; }

  // The operations that take a name answer false, and change nothing, for an unknown one.
  bool SetSkin(std::string_view name);
  void SetToSetupPose();
  // Channels that the clip does not move keep their values.
  bool Pose(std::string_view clip, float seconds);

  bool Play(std::string_view clip, bool loop);
  void ClearTrack() { m_clip = nullptr; }
  // Moves the track on and poses the bones; false when no clip is playing.
  bool Advance(float seconds);
  // Whether a clip is set that has not ended.
  bool isPlaying() const { return m_clip != nullptr; }

  std::vector<Quad> BuildQuads() const;

  Event<> onStart;
  // At the end of the clip, and of each loop.
  Event<> onComplete;

 private:
  std::size_t BoneIndex(std::string_view name) const;
  void Apply(const SkeletonData::Clip& clip, float seconds);

  struct BonePose {
    Vec2 position;
    float rotation;
    Vec2 scale;
    float alpha;
  };

  const SkeletonData* m_data;
  const SkeletonData::Skin* m_skin = nullptr;
  const SkeletonData::Clip* m_clip = nullptr;
  std::vector<BonePose> m_pose;
  float m_time = 0;
  bool m_loop = false;
};

}  // namespace hueloom
