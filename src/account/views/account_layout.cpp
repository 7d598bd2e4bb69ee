/*
 * Builds the widget trees of the account block and the two account sheets, and binds their nodes
 * to the references that the components and windows use later. The two Build methods attach their
 * component first, then fill its references while composing the children. The block nests the
 * portrait's tree inside its signed-in row. The sheets bind fields of their own as well as the
 * content and cancelBtn that they inherit from AccountSheet.
 */
#include "account/views/account_info_comp.h"
#include "account/views/account_sheets.h"
#include "engine/kit/kit.h"
#include "framework/window/ui_res_path_attribute.h"

namespace hueloom {
namespace {

using namespace kit;

// Shared by the badge, the picture and the cloud circle, so that the signed-in and signed-out rows
// line up.
constexpr float kPortraitSize = 112;

const UIResPathAttribute<Panel_AccountLoginView> kLogin("UI/Prefabs/AccountView/Panel_AccountLoginView");
const UIResPathAttribute<Panel_AccountOperationView> kOperations(
    "UI/Prefabs/AccountView/Panel_AccountOperationView");

// Keeps a long player name from wrapping and pushing the row out of shape.
Node Line(Node text) {
  return text.Align(Anchor::MiddleLeft).OneLine();
}

// The text column grows to take the spare width, which pushes the arrow to the far edge. The row
// as a whole is the button, so the arrow needs no click handler.
Node Block(Node portrait, Node heading, Node detail) {
  return Row({std::move(portrait), Column({Line(std::move(heading)), Line(std::move(detail))}).Gap(4).Grow(),
              Icon("icon_forward", theme::kMuted)})
      .Fill()
      .Pad(32, 0)
      .Gap(28)
      .Background(theme::kCard, theme::kCardRadius)
      .Shadow()
      .Clickable();
}

}  // namespace

// Badge and picture lie on top of each other at the same size, and ShowPortrait activates one of
// them at a time. The user icon is a child of the badge circle, so it comes and goes with it.
Node AccountUserIconComp::Build() {
  Node portrait = Stack().Size(kPortraitSize);
  auto& comp = *portrait.object()->AddComponent<AccountUserIconComp>();
  return portrait.Add({
      Circle(theme::kMuted, kPortraitSize)
          .As("platformIcon", comp.platformIcon)
          .Add({Icon("icon_user", theme::kCard)}),
      Picture().Size(kPortraitSize).Radius(kFullyRound).As("icon", comp.icon),
  });
}

// Both rows are built up front into one stack, and AccountInfoComp::Refresh chooses which is
// active. Each row is bound twice: as the Button that takes the click and as the SceneObject that
// is switched on or off.
Node AccountInfoComp::Build() {
  Node block = Stack();
  auto& comp = *block.object()->AddComponent<AccountInfoComp>();
  return block.Add({
      Block(Circle(theme::kPrimaryTint, kPortraitSize).Add({Icon("icon_cloud", theme::kPrimary)}),
            Label("Sign in", theme::kButtonSize),
            Label("Keep your puzzles safe, on any device", theme::kSmallSize, theme::kMuted))
          .As("loginBtn", comp.loginBtn)
          .As(comp.noLoginPanel),
      Block(AccountUserIconComp::Build().As("iconComp", comp.iconComp),
            Value("", theme::kButtonSize).As("userName", comp.userName).With<Text>([](Text& name) {
              // The name comes from the player's account, so markup in it must appear as plain
              // characters and not restyle the label.
              name.SetRichText(false);
            }),
            Value("", theme::kSmallSize, theme::kMuted).As("tip", comp.tip))
          .As("oprerationBtn", comp.oprerationBtn)
          .As(comp.LoginedPanel),
  });
}

// OnInit uses the three platform buttons and cancelBtn without a null check, so they must be bound
// here. The sheet's animations move content, which has to be the whole Sheet.
void Panel_AccountLoginView::BuildLayout(RectTransform* root) {
  Root(root->sceneObject())
      .Add({
          Sheet({
                    Title("Sign in"),
                    Label("Keep your puzzles safe, on any device", theme::kBodySize, theme::kMuted),
                    Space(0),
                    PillButton("Sign in with Apple", Style::Dark).As("btn_apple", btn_apple),
                    PillButton("Sign in with Google").As("btn_google", btn_google),
                    PillButton("Sign in with Facebook").As("btn_facebook", btn_facebook),
                    PillButton("Cancel", Style::Soft).As("cancelBtn", cancelBtn),
                })
              .As("content", content),
      });
}

void Panel_AccountOperationView::BuildLayout(RectTransform* root) {
  Root(root->sceneObject())
      .Add({
          Sheet({
                    Title("Account"),
                    Space(0),
                    PillButton("Sync now", Style::Primary, "icon_sync").As("btn_syncData", btn_syncData),
                    PillButton("Sign out", Style::Soft, "icon_logout").As("btn_logout", btn_logout),
                    PillButton("Cancel", Style::Bare).As("cancelBtn", cancelBtn),
                })
              .As("content", content),
      });
}

}  // namespace hueloom
