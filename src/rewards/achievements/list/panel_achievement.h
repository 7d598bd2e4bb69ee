#pragma once

#include "rewards/achievements/achievement_page.h"

namespace hueloom {

class ScrollView;
struct AchievementBtnArgs;

// All achievements by group. A tap on one claims a level if one waits, and else opens its details. It is
// shown by type, and opens at the first achievement with something to claim.
class Panel_Achievement : public AchievementPage {
 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitEnd() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;
  void Refresh(bool autoMove);
  void OnAchievementBtnClick(const AchievementBtnArgs& args);

  Ref<ScrollView> sv;
};

}  // namespace hueloom
