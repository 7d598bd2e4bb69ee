#pragma once

#include "bridge/bridge_enums.h"
#include "engine/kit/node.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

class Button;
class RawImage;
class Text;

// The player's portrait; a badge stands in until it arrives, or when there is none.
class AccountUserIconComp : public BaseUIComponent {
 public:
  static kit::Node Build();

  void LoadIcon(LoginPlatformType platform, const std::string& url);

 private:
  void ShowPortrait(bool shown);

  Ref<RawImage> icon;
  Ref<Image> platformIcon;
};

// The account block of the player's works: an invitation to sign in, or who is signed in and when they last
// synced.
class AccountInfoComp : public BaseUIComponent {
 public:
  static kit::Node Build();

 private:
  void OnInit() override;
  void OnEnable() override;
  void Refresh();
  void RefreshSyncLine();

  Ref<SceneObject> noLoginPanel;
  Ref<Button> loginBtn;
  Ref<SceneObject> LoginedPanel;
  Ref<Button> oprerationBtn;
  Ref<AccountUserIconComp> iconComp;
  Ref<Text> userName;
  Ref<Text> tip;
};

}  // namespace hueloom
