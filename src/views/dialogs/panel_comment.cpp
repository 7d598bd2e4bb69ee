/*
 * Runs a star rating dialog from the choice of stars to the follow-up. SetStarCount is the one
 * place that changes the choice, and it keeps the stars, the grey effect and the Rate button in
 * step with it. Rating reports and stores the count, opens the mail or the store, and then hides
 * the window, which leads to its destruction in OnAfterHide.
 */
#include "views/dialogs/panel_comment.h"

#include "account/game_helper.h"
#include "app/state/game_prefs.h"
#include "framework/window/ui_manager.h"
#include "telemetry/statistics_helper_new.h"
#include "views/dialogs/dialog_emblem.h"
#include "widgets/effects/ui_gray.h"

namespace hueloom {
namespace {

using Step = StatisticsHelper_New::Action_Dlg_Rate;

const UIResPathAttribute<Panel_Comment> kWindow("UI/Prefabs/Panel_Comment/Panel_Comment");

}  // namespace

void Panel_Comment::BuildLayout(RectTransform* root) {
  using namespace kit;
  Nodes stars;
  for (StarItem& star : starItems) {
    // The name is made before the star joins the list, so the names run from star1 to star5. The
    // filled icon lies over the outline, and switching it off reveals the outline.
    stars.push_back(Stack({Icon("icon_star", theme::kFaint, 116),
                           Icon("icon_star_filled", theme::kGold, 116).As(star.StarImage)})
                        .Size(140)
                        .Clickable()
                        .As("star" + std::to_string(stars.size() + 1), star.Btn));
  }
  Root(root->sceneObject())
      .Add({
          Dialog({
                     Art("logo_mark").Size(200),
                     Title("Enjoying Hueloom?"),
                     Label("Tell us with a few stars.", theme::kBodySize, theme::kMuted),
                     Row(stars).Gap(4).Name("starGroup"),
                     PillButton("Rate").As("rateBtn", rateBtn).With<UIGray>().As(btnGray),
                     CloseButton().As("closeBtn", closeBtn),
                 })
              .As("panel", panel),
      });
}

void Panel_Comment::OnInit() {
  rateBtn->onClick.Add(this, WhenUnlocked([this] { OnRateBtnClick(); }));
  closeBtn->onClick.Add(this, WhenUnlocked([this] { OnCloseBtnClick(); }));
  // The index is captured by value, as the listener outlives the loop. Star 0 asks for a count of
  // 1, star 4 for 5.
  for (int i = 0; i < kStarCount; ++i)
    starItems[i].Btn->onClick.Add(this, [this, i] { SetStarCount(i + 1); });
}

void Panel_Comment::OnBeforeShow(const UIWindowContextData&) {
  SetStarCount(0);
  StatisticsHelper_New::Send_Dlg_Rate(Step::show);
}

void Panel_Comment::OnAfterHide(const UIWindowContextData&) {
  // The object may be gone after this call, so nothing here should touch a member below it.
  UIManager::Instance()->DestroyWindow(this);
}

// A count of 3 fills stars 0 to 2 and enables Rate. A count of 0 clears them all, greys the button
// and disables it, so a rating cannot be sent without a star.
void Panel_Comment::SetStarCount(int count) {
  starCount = count;
  for (int i = 0; i < kStarCount; ++i) starItems[i].StarImage->SetActive(i < count);
  btnGray->SetUseGray(count == 0);
  rateBtn->SetEnabled(count > 0);
}

void Panel_Comment::OnRateBtnClick() {
  StatisticsHelper_New::Send_Dlg_Rate(Step::rate, starCount);
  GamePrefs::SetInt(GamePrefsKey::CommentStarCount, starCount);
  if (starCount < kStarCount) {
    GameHelper::GotoEmail_ContactUs();
  } else {
    GameHelper::GotoComment();
  }
  Hide();
}

void Panel_Comment::OnCloseBtnClick() {
  // Sent for the close button alone. Hiding after a rating does not add a close step to the rate
  // step.
  StatisticsHelper_New::Send_Dlg_Rate(Step::close);
  Hide();
}

}  // namespace hueloom
