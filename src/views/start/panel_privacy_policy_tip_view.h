#pragma once

#include <optional>
#include <string>

#include "engine/kit/kit.h"
#include "framework/window/base_window.h"

namespace hueloom {

class LinkImageText;

// The consent notice, with links to the terms of use and the privacy policy. It destroys itself once hidden.
class Panel_PrivacyPolicyTipView : public BaseWindow, public IWindowAnimation {
 public:
  static void ShowView();
  // Consent is not asked for at present, so start-up never shows the notice.
  static bool IsAgreePrivacyPolicy() { return true; }
  static void SetAgreePrivacyPolicy();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnShow(const UIWindowContextData&) override;
  void OnAfterHide(const UIWindowContextData&) override;
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override;

  void RefreshTxt();
  void OnLinkPress(const std::optional<std::string>& target);
  void OnLinkClick(const std::optional<std::string>& target);
  void OnConfirm();

  Ref<RectTransform> panel;
  Ref<LinkImageText> hrefTxt;
  Ref<Button> btn;
};

}  // namespace hueloom
