/*
 * Builds one entry of the bottom menu and plays its change of state. The icon is a small skeleton
 * made in code, with a dim and a lit copy of one sprite under a shared bone, and two clips that
 * cross-fade them. Play runs the matching clip and tints the name alongside, and the click handler
 * passes the entry's panel type back to its owner.
 */
#include "views/main/game_main_window_menu_item.h"

#include "engine/animation/skeleton_data.h"
#include "engine/ui/ui_tweens.h"
#include "widgets/skeleton/main_menu_skeleton_comp.h"
#include "widgets/skeleton/ui_skeleton_player.h"

namespace hueloom {
namespace {

constexpr const char* m_aniExSelectStr = "animation2";
constexpr const char* m_aniExUnselectStr = "animation";
constexpr float kIconSize = 76;
// Also the length of the name's tint, so that icon and name change colour together.
constexpr float kFadeTime = 0.15f;

// The icon in both colours: choosing it fades the bright one in, with a little hop.
SkeletonData MenuIcon(const std::string& sprite) {
  using enum BoneChannel;
  const Vec2 size(kIconSize);
  // Both clips set the same four channels. The single keys for Y and Scale in the second put the
  // icon back to rest, even if it was left in the middle of a hop.
  return {
      .bones = {{.name = "icon"},
                {.name = "dim", .parent = "icon"},
                {.name = "lit", .parent = "icon", .alpha = 0}},
      .slots = {{.name = "dim", .bone = "dim", .sprite = sprite, .size = size, .color = theme::kMuted},
                {.name = "lit", .bone = "lit", .sprite = sprite, .size = size, .color = theme::kPrimary}},
      .clips = {{m_aniExSelectStr,
                 {{"lit", Alpha, {{0, 0}, {kFadeTime, 1}}},
                  {"dim", Alpha, {{0, 1}, {kFadeTime, 0}}},
                  {"icon", Y, {{0, 0}, {0.08f, -3}, {0.22f, 10}, {0.4f, 0}}},
                  {"icon", Scale, {{0, 1}, {0.08f, 0.85f}, {0.22f, 1.15f}, {0.4f, 1}}}}},
                {m_aniExUnselectStr,
                 {{"lit", Alpha, {{0, 1}, {kFadeTime, 0}}},
                  {"dim", Alpha, {{0, 0}, {kFadeTime, 1}}},
                  {"icon", Y, {{0, 0}}},
                  {"icon", Scale, {{0, 1}}}}}},
  };
}

struct ItemsContent {
  const char* nodeName;
  const char* itemNameKey;
  SkeletonData icon;
};

// By GameMainPanelType.
const ItemsContent menuItemDic[] = {
    {"menu_gallery", "Home", MenuIcon("icon_grid")},
    {"menu_mine", "My Puzzles", MenuIcon("icon_user")},
};

}  // namespace

kit::Node GameMainWindowMenuItem::Build(GameMainPanelType menuType) {
  using namespace kit;
  // The enum's value is the index, so a new type needs its row at the matching place.
  const ItemsContent& content = menuItemDic[static_cast<size_t>(menuType)];
  Node node = Stack().Clickable();
  auto& item = *node.object()->AddComponent<GameMainWindowMenuItem>();
  item.menuType = menuType;

  Node icon = Animated(content.icon, kIconSize).At(Anchor::MiddleCenter, 0, 26).As(item.menuItemAnimator);
  icon.As(item.menuItemAnimator->skeletonPlayer);
  return node.As(content.nodeName, item.clickBtn)
      .Add({
          icon,
          Label(content.itemNameKey, theme::kSmallSize)
              .At(Anchor::MiddleCenter, 0, -42)
              .As("itemNameText", item.itemNameText),
          Circle(theme::kCoral, 24).At(Anchor::MiddleCenter, 44, 54).Hidden().As("redPoint", item.redPoint),
      });
}

void GameMainWindowMenuItem::Init(std::function<void(GameMainPanelType)> clickHandle) {
  menuItemAnimator->Init();
  clickBtn->onClick.Add(this, [this, clickHandle = std::move(clickHandle)] { clickHandle(menuType); });
}

void GameMainWindowMenuItem::Play(bool isSelected, float startPlayPos) {
  menuItemAnimator->Play(isSelected ? m_aniExSelectStr : m_aniExUnselectStr, startPlayPos);

  // An earlier tint still running would go on pulling the name towards the old colour.
  Tweens::Kill(itemNameText);
  const Tween tint = TweenColor(itemNameText, isSelected ? theme::kPrimary : theme::kMuted, kFadeTime);
  // At 1 the name jumps to its final colour, as the icon does to its end pose.
  if (startPlayPos >= 1) tint.Complete();
}

}  // namespace hueloom
