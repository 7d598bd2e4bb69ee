#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/curve.h"

namespace hueloom {

enum class BoneChannel {
  X,  // These three add to the setup pose.
  Y,
  Rotation,  // Degrees, anticlockwise.
  Scale,     // These multiply it.
  ScaleX,
  ScaleY,
  Alpha,  // Replaces it, and fades everything on the bone and below it.
};

// A 2D rig: bones that carry sprites, and clips that move them. Written as a constant, in canvas units:
//   const SkeletonData kHand{
//       .bones = {{.name = "wrist"}, {.name = "ripple", .position = {0, 90}}},
//       .slots = {{.name = "ring", .bone = "ripple", .sprite = "ring", .size = {120, 120}},
//                 {.name = "hand", .bone = "wrist", .sprite = "hand", .size = {160, 200}}},
//       .clips = {{"tap", {{"wrist", BoneChannel::Scale, {{0, 1}, {0.2f, 0.9f}, {0.5f, 1}}}}}}};
struct SkeletonData {
  struct Bone {
    std::string name;
    // Listed earlier; empty for a root.
    std::string parent;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
  };

  // Drawn in order, centred on `offset` from the bone.
  struct Slot {
    std::string name;
    std::string bone;
    std::string sprite;
    Vec2 size{0};
    Vec2 offset{0};
    Color color = Color::White();
  };

  // Other sprites for some slots, by slot name. An empty sprite name hides the slot.
  struct Skin {
    std::string name;
    std::map<std::string, std::string> sprites;
  };

  struct Track {
    std::string bone;
    BoneChannel channel;
    Curve curve;
  };

  struct Clip {
    // To the last key of any track.
    float duration() const;

    std::string name;
    std::vector<Track> tracks;
  };

  const Clip* FindClip(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Clip> clips;
  std::vector<Skin> skins = {{"default", {}}};
};

}  // namespace hueloom
