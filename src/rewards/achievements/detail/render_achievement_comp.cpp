/*
 * Builds and fills the picture card that stands for one achievement level when it is shared. Build
 * lays out a face of fixed size with its picture and texts still blank. SetData then fills them
 * from an AchievementLevel, taking the row and the date from DataHelper.
 */
#include "rewards/achievements/detail/render_achievement_comp.h"

#include "app/data/data_helper.h"
#include "rewards/achievements/achievement_badge.h"
#include "rewards/achievements/achievement_table.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {

void RenderAchievementComp::Build(SceneObject* root) {
  using namespace kit;
  // Unlike the window and its tiles, the card ignores the canvas ratio, so its proportions are the
  // same on each screen.
  constexpr Vec2 kSize{800, 1000};
  constexpr float kBadgeSize = 440;
  auto& card = *root->AddComponent<RenderAchievementComp>();

  // The inset of 32 leaves the face 736 by 936, and the coloured box behind it shows as a frame.
  const Node face = Column({
                               Stack({
                                         Art("badge_rays").Size(680).Tint(theme::kGold.WithAlpha(0.55f)),
                                         Art({}).Size(kBadgeSize).As("img_main", card.img_main),
                                         AchievementBadge::BuildPlate(kBadgeSize, theme::kInk)
                                             .As("txt_needCount", card.txt_needCount),
                                     })
                                   .Size(kBadgeSize),
                               Space(16),
                               Value({}, theme::kTitleSize).OneLine().As("txt_title", card.txt_title),
                               Value({}, 38, theme::kMuted).As("txt_describe", card.txt_describe),
                               Value({}, 38, theme::kPrimary).As("txt_time", card.txt_time),
                           })
                        .Gap(16)
                        .Pad(40, 56, 40, 0)
                        .Align(Anchor::MiddleCenter)
                        .Background(theme::kPaper, theme::kSheetRadius)
                        .Fill()
                        .Inset(32);

  Root(root)
      .Size(kSize.x, kSize.y)
      .Add({
          Box(theme::kPrimary).Size(kSize.x, kSize.y).Add({face}).As("content", card.content),
      });
}

void RenderAchievementComp::SetData(const std::any& renderData, bool /*useHighResolution*/) {
  // Given a pointer, `any_cast` answers null for another type instead of throwing. The type must
  // match exactly: an AchievementResult, for instance, is not accepted.
  const auto* const data = std::any_cast<AchievementLevel>(&renderData);
  if (!data) return;
  const auto [big, small, level] = *data;
  // The picture depends on group and number alone, while the texts below differ by level and need
  // its row.
  img_main->SetSprite(AchievementSprite(big, small));
  const AchievementConfig* const row = DataHelper::GetAchievementConfig(big, small, level);
  if (!row) return;
  txt_needCount->SetText(AchievementCountText(row->needCount));
  txt_title->SetText(LocalizeText(row->titleKey));
  txt_describe->SetText(row->GetDescribe());
  // Shows the date as it is saved; a level without one leaves the line blank.
  txt_time->SetText(DataHelper::GetAchievementRecordDate(big, small, level));
}

}  // namespace hueloom
