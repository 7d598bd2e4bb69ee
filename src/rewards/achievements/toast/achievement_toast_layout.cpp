/*
 * Builds the banner and the skeleton animation that plays where its badge will appear. MakeRig
 * describes the animation as bones, slots and timed tracks, with its later tracks placed relative
 * to the reveal moment. BuildLayout stacks the rig, the badge image and the number plate at one
 * size, so that the pieces seem to turn into the badge. The times in the rig must stay in step
 * with the sequence that AchievementToast runs.
 */
#include "rewards/achievements/achievement_badge.h"
#include "rewards/achievements/toast/achievement_toast.h"
#include "widgets/skeleton/ui_skeleton_player.h"

namespace hueloom {
namespace {

const UIResPathAttribute<AchievementToast> kWindow("UI/Prefabs/Achievement/AchievementToast");

constexpr float kBannerHeight = 232;
constexpr float kBadgeSize = 184;
// One piece is made for each colour, a quarter turn apart, so the circle needs exactly four. The
// sparks also index this array modulo 4.
constexpr Color kPieceColors[] = {theme::kGold, theme::kCoral, theme::kPrimary, theme::kGreen};

// Four quarters fly together one by one, spin, and at `reveal` burst into sparks.
SkeletonData MakeRig(float reveal) {
  using enum BoneChannel;
  constexpr float kQuarter = 68;
  constexpr int kSparks = 8;
  // With the reveal at 1.5 s, the halo brightens from 1.2 to 1.6 s and is gone at 2.5 s. The disc
  // makes one turn from 1.0 to 1.8 s, swells to 1.15 by 1.3 s, and fades from 1.5 to 1.7 s while
  // the real badge fades in.
  SkeletonData rig{
      .bones = {{.name = "halo"}, {.name = "disc"}},
      .slots = {{.name = "halo",
                 .bone = "halo",
                 .sprite = "spark_glow",
                 .size = Vec2(230),
                 .color = theme::kGold}},
      .clips = {{"reveal",
                 {
                     {"halo", Alpha, {{reveal - 0.3f, 0}, {reveal + 0.1f, 1}, {reveal + 1, 0}}},
                     {"disc", Rotation, {{reveal - 0.5f, 0}, {reveal + 0.3f, -360}}},
                     {"disc", Scale, {{reveal - 0.5f, 1}, {reveal - 0.2f, 1.15f}, {reveal + 0.2f, 0.6f}}},
                     {"disc", Alpha, {{reveal, 1}, {reveal + 0.2f, 0}}},
                 }}},
  };
  // The reference stays valid because no further clip is added; just this clip's tracks, the bones
  // and the slots grow.
  std::vector<SkeletonData::Track>& tracks = rig.clips[0].tracks;

  // Each moves along the x axis of an arm that points its way.
  const auto addOnArm = [&rig](const std::string& name, const std::string& parent, float degrees) {
    // The arm holds the fixed angle and the child bone does the moving, so all pieces can share
    // the same simple X and Y tracks.
    rig.bones.push_back({.name = name + "_arm", .parent = parent, .rotation = degrees});
    rig.bones.push_back({.name = name, .parent = name + "_arm"});
  };
  for (int i = 0; i < std::ssize(kPieceColors); ++i) {
    const std::string name = "piece" + std::to_string(i);
    // The pieces start at 0.1, 0.27, 0.44 and 0.61 s. The last one lands at 0.96 s, just before
    // the disc begins to spin at 1.0 s, and a longer gap would make it land during the spin.
    const float start = 0.1f + 0.17f * static_cast<float>(i);
    addOnArm(name, "disc", -90.0f * static_cast<float>(i));
    rig.slots.push_back({name, name, "badge_quarter", Vec2(kQuarter), Vec2(kQuarter / 2), kPieceColors[i]});
    // A piece comes from 34 units out, overshoots the centre by 3 and settles at 0. Using the
    // curve for both axes moves it along the diagonal of its quarter.
    const Curve landing{{start, 34}, {start + 0.25f, -3}, {start + 0.35f, 0}};
    tracks.push_back({name, X, landing});
    tracks.push_back({name, Y, landing});
    tracks.push_back({name, Alpha, {{start, 0}, {start + 0.15f, 1}}});
  }
  for (int i = 0; i < kSparks; ++i) {
    const std::string name = "spark" + std::to_string(i);
    // The half step turns the ring so that sparks fly at 22.5, 67.5 degrees and so on, and none
    // along an axis. The empty parent keeps them out of the disc's spin and fade.
    addOnArm(name, {}, 360.0f * (static_cast<float>(i) + 0.5f) / kSparks);
    rig.slots.push_back({name, name, "spark_star", Vec2(i % 2 ? 28 : 40), {}, kPieceColors[i % 4]});
    tracks.push_back({name, X, {{reveal, 50, 0, 300}, {reveal + 0.7f, 122}}});
    // Sparks shrink away 0.9 s after the reveal, slightly after their flight ends at 0.7 s.
    tracks.push_back({name, Scale, {{reveal, 0}, {reveal + 0.25f, 1}, {reveal + 0.9f, 0}}});
  }
  return rig;
}

}  // namespace

void AchievementToast::BuildLayout(RectTransform* root) {
  using namespace kit;
  // Built on the first layout and reused by later ones.
  static const SkeletonData kRig = MakeRig(kRevealTime);

  const Node badge =
      Stack({
                Animated(kRig, kBadgeSize).As("skeletonPlayer", skeletonPlayer),
                Art({}).Size(kBadgeSize).As("img_main", img_main),
                AchievementBadge::BuildPlate(kBadgeSize, theme::kInk).As(plate).As("txt_number", txt_number),
            })
          .Size(kBadgeSize);
  const Node words =
      Column({
                 Value({}, theme::kButtonSize).Align(Anchor::MiddleLeft).OneLine().As("txt_title", txt_title),
                 Value({}, theme::kSmallSize, theme::kMuted)
                     .Align(Anchor::MiddleLeft)
                     .As("txt_describe", txt_describe),
             })
          .Gap(6)
          .Grow();
  Node banner = Row({badge, words})
                    .Gap(36)
                    .Pad(36, 0)
                    .Background(theme::kCard, theme::kSheetRadius)
                    .Shadow({theme::kInk.WithAlpha(0.25f), {0, -8}, 32})
                    .Size(1032, kBannerHeight);

  // EnterAnimation moves rect_main inside rect_top, which holds the place under the safe area's
  // edge. Height 0 is therefore the resting position on any screen.
  Root(root->sceneObject())
      .Untouchable()
      .Add({SafeArea({
          Stack({banner.As("rect_main", rect_main).As(cg)})
              .Height(kBannerHeight)
              .At(Anchor::UpperCenter, 0, 32)
              .As("rect_top", rect_top),
      })});
}

}  // namespace hueloom
