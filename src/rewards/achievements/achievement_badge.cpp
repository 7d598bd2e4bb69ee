/*
 * Maps an achievement to its badge sprite and builds the widget that shows it. Build lays two
 * complete medals over each other, one coloured and one grey, and binds their parts to the
 * component's fields. Show then fills both and switches on just one, so it needs a component that
 * came from Build. AchievementBadgePages walks the same list of names to find the textures behind
 * the badges.
 */
#include "rewards/achievements/achievement_badge.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "framework/util/thornel_tools.h"
#include "widgets/effects/ui_gray.h"

namespace hueloom {
namespace {

// In the order of the badges' numbers.
constexpr const char* sprite_achievementList[] = {
    "wand",    "bulb",    "letter",   "hidden",  "calendar", "sunrise", "piece",   "shapes", "mountain",
    "fox",     "cottage", "armchair", "rainbow", "flower",   "bird",    "balloon", "globe",  "palette",
    "cupcake", "teapot",  "pencil",   "paw",     "crown",    "moon",    "gem",     "comet",
};

constexpr Color kUnearnedPlate = Color::Hex(0x8F8A96);

}  // namespace

std::string AchievementSprite(AchievementCategroy bigCategory, int smallCategory) {
  // Numbers start at 1 and the list at 0, so number 3 gives "badge_letter". A number must have its
  // name in the list, which ends at 26.
  const int number = DataHelper::GetAchievementSpriteID(bigCategory, smallCategory);
  return std::string("badge_") + sprite_achievementList[number - 1];
}

std::vector<Ref<Texture>> AchievementBadgePages() {
  std::vector<Ref<Texture>> pages;
  for (const char* name : sprite_achievementList) {
    const Sprite* sprite = Assets::GetSprite(std::string("badge_") + name);
    // Badges can share a page, so a texture is taken only once; a sprite that is not found is
    // skipped.
    if (sprite && std::ranges::find(pages, sprite->texture(), &Ref<Texture>::get) == pages.end()) {
      pages.emplace_back(sprite->texture());
    }
  }
  return pages;
}

std::string AchievementCountText(int count) {
  return ThornelTools::GetItemDisplayStr(BrushplayCurrency::AchievementProgress, count);
}

kit::Node AchievementBadge::BuildPlate(float size, Color color) {
  using namespace kit;
  // A picture of size 200 gives a font of 25, unless the caption floor is higher, and from that a
  // plate 40 high and at least 64 wide. The radius of half the height rounds its ends.
  const float fontSize = std::max(theme::kCaptionSize + 2, size * 0.125f);
  const float height = fontSize * 1.6f;
  return Row({Value({}, fontSize, theme::kCard)})
      .Name("plate")
      .Background(color, height / 2)
      .Outline(theme::kCard, fontSize / 8, height / 2)
      .Pad(static_cast<int>(fontSize * 0.6f), 0)
      .Height(height)
      .MinWidth(height * 1.6f)
      .Hug()
      .At(Anchor::LowerCenter, 0, -size * 0.02f);
}

kit::Node AchievementBadge::Build(float size) {
  using namespace kit;
  Node root = Stack().Name("medal").Size(size).Untouchable();
  // The component has to exist before the children are built, because they bind straight into its
  // fields.
  auto& badge = *root.object()->AddComponent<AchievementBadge>();
  return root.Add({
      Stack({
                Art({}).Size(size).Into(badge.img_achievementList),
                BuildPlate(size, theme::kInk).As("txt_num", badge.txt_num),
            })
          .As("obj_main_normal", badge.obj_main_normal),
      Stack({
                Art({})
                    .Size(size)
                    .Tint(Color::White().WithAlpha(0.5f))
                    .With<UIGray>()
                    .Into(badge.img_achievementList),
                BuildPlate(size, kUnearnedPlate).As("txt_num_gray", badge.txt_num_gray),
            })
          .As("obj_main_gray", badge.obj_main_gray),
  });
}

void AchievementBadge::Show(AchievementCategroy bigCategory, int smallCategory, const std::string& target,
                            bool isEarned) {
  // Build put both pictures in this list, the coloured one and the grey one.
  for (Image* const image : img_achievementList)
    image->SetSprite(AchievementSprite(bigCategory, smallCategory));
  txt_num->SetText(target);
  txt_num_gray->SetText(target);
  obj_main_normal->SetActive(isEarned);
  obj_main_gray->SetActive(!isEarned);
}

}  // namespace hueloom
