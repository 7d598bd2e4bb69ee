#include "account/views/account_info_comp.h"

#include "account/views/account_login_ui_ctrl.h"
#include "account/views/account_sheets.h"
#include "app/data/data_helper.h"
#include "bridge/sdk_manager.h"
#include "engine/kit/kit.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "net/pictures/agents/cache_extension.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {

void AccountUserIconComp::LoadIcon(LoginPlatformType platform, const std::string& url) {
  // By platform number. We ship nobody's logo, so a colour tells them apart.
  constexpr Color kBadges[] = {theme::kMuted, theme::kPrimary, theme::kCoral, theme::kInk};
  // Numbers outside 1 to 3 take entry 0: platform 2 gets kCoral, while 7 gets kMuted instead of
  // reading past the four entries.
  const int number = static_cast<int>(platform);
  platformIcon->SetColor(kBadges[number >= 1 && number <= 3 ? number : 0]);
  ShowPortrait(false);
  CacheExtension::SetTexture(icon, nullptr);

  // A null picture leaves the badge from above in place. The portrait is made visible only once it
  // has its texture, so an empty image never shows.
  const auto show = [this](Texture2D* portrait, const PictureLoadContextInfo&) {
    if (!portrait) return;
    CacheExtension::SetTexture(icon, portrait);
    ShowPortrait(true);
  };
  CacheExtension::LoadPicture(icon, url, PicTextureType::NetImageIcon, Bind(this, show),
                              {.sType = PicSourceType::ThirdpartPortrait});
}

void AccountUserIconComp::ShowPortrait(bool shown) {
  icon->sceneObject()->SetActive(shown);
  platformIcon->sceneObject()->SetActive(!shown);
}

void AccountInfoComp::OnInit() {
  iconComp->Init();
  loginBtn->onClick.Add(&Panel_AccountLoginView::ShowView);
  oprerationBtn->onClick.Add(&Panel_AccountOperationView::ShowView);
  AccountLoginUICtrl::Instance()->onAccountLoginStatusChanged.Add(this, &AccountInfoComp::Refresh);
  AccountLoginUICtrl::Instance()->onAccountSyncDataStatusChanged.Add(this, &AccountInfoComp::RefreshSyncLine);
  Refresh();
}

void AccountInfoComp::OnEnable() {
  Refresh();
}

void AccountInfoComp::Refresh() {
  const bool signedIn = AccountLoginUICtrl::IsAccountLogined();
  noLoginPanel->SetActive(!signedIn);
  LoginedPanel->SetActive(signedIn);
  // The login data is dereferenced unchecked below, so signed-out players must leave here.
  if (!signedIn) return;

  const std::shared_ptr<PlayerLoginData> login = PJigsawDataHelper::GetLoginData();
  iconComp->LoadIcon(login->platformType, login->portraitUrl);
  // Only a nameless Apple account gets the "User" text with the FPID appended. An empty name from
  // another platform stays empty.
  const bool isNameless = login->userName.empty() && login->platformType == LoginPlatformType::Apple;
  userName->SetText(isNameless ? LocalizeText("User") + SDKManager::Instance()->GetFPID() : login->userName);
  RefreshSyncLine();
}

void AccountInfoComp::RefreshSyncLine() {
  const bool isSyncing = AccountLoginUICtrl::IsSyncIngData();
  const std::optional<DateTime> last = AccountLoginUICtrl::Instance()->GetLastSyncDataTime();
  // With neither a running sync nor an earlier one the line is hidden. A running sync takes
  // precedence over the last time.
  tip->sceneObject()->SetActive(isSyncing || last);
  if (isSyncing) {
    LocalizationMethodExtends::SetLocalizationText(tip, "Syncing data…");
  } else if (last) {
    const std::string when =
        last->ToString(last->date() == DataHelper::GetNowTime() ? "HH:mm:ss" : "yyyy/MM/dd");
    LocalizationMethodExtends::SetLocalizationText(tip, "Last sync: {0}", TextArgs{when});
  }
}

}  // namespace hueloom
