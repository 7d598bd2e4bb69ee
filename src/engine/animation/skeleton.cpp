/*
 * Poses a rig's bones from clips and turns the pose into coloured quads to draw. Play chooses the
 * clip, and each Advance moves its time on and writes the bone poses through Apply. BuildQuads
 * then combines them from parent to child and places the slots' sprites. The rig data is only
 * pointed to, and the pose list runs parallel to its bones, so one index serves both.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace hueloom {

float SkeletonData::Clip::duration() const {
  float longest = 0;
  for (const Track& track : tracks) longest = std::max(longest, track.curve.duration());
  return longest;
}

const SkeletonData::Clip* SkeletonData::FindClip(std::string_view name) const {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  return clip == clips.end() ? nullptr : &*clip;
}

Skeleton::Skeleton(const SkeletonData& data) : m_data(&data) {
  if (!data.skins.empty()) m_skin = &data.skins.front();
  SetToSetupPose();

  // A misspelt bone should fail when the rig is made, not when some clip first plays.
  for (const SkeletonData::Clip& clip : data.clips) {
    for (const SkeletonData::Track& track : clip.tracks) BoneIndex(track.bone);
  }
  // The quads are thrown away; the call is here for its checks. An unknown parent or slot bone
  // throws std::invalid_argument, and a parent listed after its child throws std::out_of_range. It
  // needs the setup pose, since it walks m_pose.
  BuildQuads();
}

std::size_t Skeleton::BoneIndex(std::string_view name) const {
  const auto bone = std::ranges::find(m_data->bones, name, &SkeletonData::Bone::name);
  if (bone == m_data->bones.end()) throw std::invalid_argument("The rig has no bone " + std::string(name));
  return bone - m_data->bones.begin();
}

bool Skeleton::SetSkin(std::string_view name) {
  const auto skin = std::ranges::find(m_data->skins, name, &SkeletonData::Skin::name);
  if (skin == m_data->skins.end()) return false;
  m_skin = &*skin;
  return true;
}

void Skeleton::SetToSetupPose() {
  m_pose.clear();
  for (const SkeletonData::Bone& bone : m_data->bones) {
    m_pose.push_back({bone.position, bone.rotation, bone.scale, bone.alpha});
  }
}

// Leaves the track alone: a clip that is playing goes on at the next Advance and overwrites the
// channels it moves.
bool Skeleton::Pose(std::string_view clip, float seconds) {
  const SkeletonData::Clip* const found = m_data->FindClip(clip);
  if (found) Apply(*found, seconds);
  return found != nullptr;
}

// Values are taken relative to the setup pose, not the current one, so applying a clip again does
// not add up. With a setup x of 10, a value of 3 gives 13 each time. Scales multiply the setup's,
// and alpha replaces it.
void Skeleton::Apply(const SkeletonData::Clip& clip, float seconds) {
  for (const SkeletonData::Track& track : clip.tracks) {
    const std::size_t index = BoneIndex(track.bone);
    const SkeletonData::Bone& setup = m_data->bones[index];
    BonePose& pose = m_pose[index];
    const float value = track.curve.Evaluate(seconds);
    switch (track.channel) {
      case BoneChannel::X:
        pose.position.x = setup.position.x + value;
        break;
      case BoneChannel::Y:
        pose.position.y = setup.position.y + value;
        break;
      case BoneChannel::Rotation:
        pose.rotation = setup.rotation + value;
        break;
      case BoneChannel::Scale:
        // Sets both axes. A later ScaleX or ScaleY track in the same clip replaces its axis and
        // does not multiply with this.
        pose.scale = setup.scale * value;
        break;
      case BoneChannel::ScaleX:
        pose.scale.x = setup.scale.x * value;
        break;
      case BoneChannel::ScaleY:
        pose.scale.y = setup.scale.y * value;
        break;
      case BoneChannel::Alpha:
        pose.alpha = Clamp01(value);
        break;
    }
  }
}

// Moves no bone until the next Advance. Playing the same clip again restarts it.
bool Skeleton::Play(std::string_view clip, bool loop) {
  const SkeletonData::Clip* const found = m_data->FindClip(clip);
  if (!found) return false;
  m_clip = found;
  m_loop = loop;
  m_time = 0;
  // Raised once the track is set up, so a listener may already call Play or ClearTrack.
  onStart.Raise();
  return true;
}

bool Skeleton::Advance(float seconds) {
  if (!m_clip) return false;
  const float duration = m_clip->duration();
  m_time += seconds;
  // A step of 0 shows the current pose without ending the clip, even one that has no length.
  const bool reachedEnd = seconds > 0 && m_time >= duration;
  // A looping clip without length ends like any other, as there is nothing to wrap its time into.
  const bool goesOn = !reachedEnd || (m_loop && duration > 0);
  // In a loop of 2 seconds, a step of 0.3 from 1.9 goes on at 0.2. A step across several loops
  // still raises onComplete once.
  if (reachedEnd && goesOn) m_time = Repeat(m_time, duration);

  Apply(*m_clip, m_time);
  // Must come before onComplete: a listener may play the next clip, which clearing afterwards
  // would stop.
  if (!goesOn) ClearTrack();
  if (reachedEnd) onComplete.Raise();
  return true;
}

std::vector<Skeleton::Quad> Skeleton::BuildQuads() const {
  struct Placed {
    Mat4 matrix;
    float alpha;
  };
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < m_pose.size(); ++i) {
    const BonePose& pose = m_pose[i];
    const std::string& parent = m_data->bones[i].parent;
    // Parents have to stand before their children in the rig, because only bones already placed
    // can be looked up. A bone without a parent starts from the identity matrix and full alpha.
    const Placed above = parent.empty() ? Placed{Mat4(1), 1} : placed.at(BoneIndex(parent));
    const Mat4 local = ComposeMatrix({pose.position, 0}, FromEuler({0, 0, pose.rotation}), {pose.scale, 1});
    // Alpha multiplies down the chain: 0.5 on a parent and 0.5 on its child show the child at
    // 0.25.
    placed.push_back({above.matrix * local, above.alpha * pose.alpha});
  }

  std::vector<Quad> quads;
  for (const SkeletonData::Slot& slot : m_data->slots) {
    const Placed& bone = placed[BoneIndex(slot.bone)];
    // The skin's entry wins even when it is an empty name, which hides the slot.
    const bool reskinned = m_skin && m_skin->sprites.contains(slot.name);
    const std::string& sprite = reskinned ? m_skin->sprites.at(slot.name) : slot.sprite;
    if (sprite.empty() || bone.alpha <= 0) continue;

    const auto corner = [&](float x, float y) {
      // The slot's offset is the centre of the quad in the bone's space: a width of 4 at offset 1
      // reaches from -1 to 3.
      return Vec2(bone.matrix * Vec4(slot.offset + slot.size * Vec2(x, y), 0, 1));
    };
    // Quads follow the order of the rig's slots. The sprite is a view of a name in the rig data,
    // so a quad must not outlive that data.
    quads.push_back({sprite,
                     {corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)},
                     slot.color.WithAlpha(slot.color.a * bone.alpha)});
  }
  return quads;
}

}  // namespace hueloom
