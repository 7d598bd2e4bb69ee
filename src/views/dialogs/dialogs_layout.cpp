/*
 * Builds the object trees of four small dialogs, whose behaviour lives in their own classes. Each
 * As call names a node and binds it to a field, and the OnInit methods add their listeners through
 * those fields, so the layout has to be built first. The root of each dialog's content is bound to
 * the inherited `panel`.
 */
#include "framework/window/ui_res_path_attribute.h"
#include "views/dialogs/dialog_emblem.h"
#include "views/dialogs/panel_load_faild.h"
#include "views/dialogs/panel_quit_game_tip.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<Panel_QuitGameTip> kQuit("UI/Prefabs/MainView/Panel_QuitGameTip");
const UIResPathAttribute<Panel_QuitGameTip_pro> kSurvey("UI/Prefabs/MainView/Panel_QuitGameTip_pro");
const UIResPathAttribute<Panel_ThankYou> kThanks("UI/Prefabs/MainView/Panel_ThankYou");
const UIResPathAttribute<Panel_loadFaild> kOffline("UI/Prefabs/PopView/Panel_loadFaild");

Node Body(std::string_view key) {
  return Label(key, theme::kBodySize, theme::kMuted);
}

}  // namespace

// The time starts empty and is written by ShowTimeLeft before the dialog appears. Mind the
// bindings: btn_ok is the button that quits, while btn_no and btn_close both stay in the game.
void Panel_QuitGameTip::BuildLayout(RectTransform* root) {
  Node(root->sceneObject())
      .Add({
          Dialog({
                     Emblem("icon_calendar"),
                     Title("Leaving already?"),
                     Body("New puzzles arrive in"),
                     Value("", theme::kDisplaySize, theme::kPrimary).As("lb_time", lb_time),
                     Row({
                         PillButton("Quit", Style::Soft).Grow().As("btn_ok", btn_ok),
                         PillButton("Stay").Grow().As("btn_no", btn_no),
                     }),
                     CloseButton().As("btn_close", btn_close),
                 })
              .As("panel", panel),
      });
}

// There is no button labelled for staying. The close button and a tap on the mask do that, both by
// a plain Hide.
void Panel_QuitGameTip_pro::BuildLayout(RectTransform* root) {
  Node(root->sceneObject())
      .Add({
          Dialog({
                     Emblem("icon_chat"),
                     Title("Before you go"),
                     Body("Will you tell us what you think of Hueloom? It takes a minute."),
                     Space(0),
                     PillButton("Give feedback").As("btn_questionnaire", btn_questionnaire),
                     PillButton("Quit", Style::Soft).As("btn_exit", btn_exit),
                     CloseButton().As("btn_close", btn_close),
                 })
              .As("panel", panel),
      });
}

// The OK button is bound as btn_close, since all it does is hide the dialog.
void Panel_ThankYou::BuildLayout(RectTransform* root) {
  Node(root->sceneObject())
      .Add({
          Dialog({
                     Emblem("icon_heart_filled", theme::kCoral),
                     Title("Thank you!"),
                     Body("Your answers help us make a better game."),
                     Space(0),
                     PillButton("OK").As("btn_close", btn_close),
                 })
              .As("panel", panel),
      });
}

// The node is named "bg" although it fills `panel`, so a search by name must use "bg". OkBtn needs
// no listener of its own: the class hides on a click through OnClickButton, whichever button it
// was.
void Panel_loadFaild::BuildLayout(RectTransform* root) {
  Node(root->sceneObject())
      .Add({
          Dialog({
                     Emblem("icon_offline"),
                     Title("You are offline"),
                     Body("Check your connection and try again."),
                     Space(0),
                     PillButton("OK").As("OkBtn", OkBtn),
                 })
              .As("bg", panel),
      });
}

}  // namespace hueloom
