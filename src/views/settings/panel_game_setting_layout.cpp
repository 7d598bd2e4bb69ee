/*
 * Builds the node tree of the settings page: a top bar, two scrolling cards with the switches and
 * the links, and a column at the bottom with the version and the device id. The named nodes are
 * also stored in the window's members, which OnInit and OnBeforeShow use without checking, so a
 * node removed here must lose its handler there. The version, the id and the switch positions have
 * no real value until those methods fill them in.
 */
#include "engine/kit/kit.h"
#include "framework/window/ui_res_path_attribute.h"
#include "views/settings/panel_game_setting.h"
#include "views/settings/user_switch.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<Panel_GameSetting> kWindow("UI/Prefabs/SettingView/Panel_GameSetting");

Node Group(Nodes rows) {
  return Card(std::move(rows)).Pad(40, 16).Gap(0);
}

Node FinePrint() {
  return Value("", theme::kCaptionSize, theme::kMuted);
}

}  // namespace

// The switch must outlive the row, since only its address is kept. The static UserSwitch constants
// do.
Node PaintSettingItem::Build(const UserSwitch& userSwitch) {
  // Held in a local at first: the component that will keep this reference can only be added once
  // the row's object exists.
  Ref<Toggle> toggle;
  Node row = ListRow(userSwitch.icon, userSwitch.label, Switch().Untouchable().As(toggle)).Clickable();
  auto& item = *row.object()->AddComponent<PaintSettingItem>();
  item.userSwitch = &userSwitch;
  item.itemToggle = toggle;
  userSwitch.AddClickSound(row.object());
  // The row itself is the button, and the toggle inside it is untouchable, so it only displays the
  // value.
  return row.As(item.btn);
}

void Panel_GameSetting::BuildLayout(RectTransform* root) {
  // `Into` collects the rows in the order of the calls below. The window depends on no particular
  // order, because each item carries its own switch.
  const auto row = [this](const char* name, const UserSwitch& userSwitch) {
    return PaintSettingItem::Build(userSwitch).Name(name).Into(m_items);
  };
  // The id line is two adjoining buttons of height 96, the text and the copy icon, and OnInit
  // gives both the same handler.
  Root(root->sceneObject())
      .Add({
          Box(theme::kPaper)
              .Fill()
              .As("contentPanel", contentPanel)
              .Add({SafeArea({
                  TopBar({IconButton("icon_back").As("closeBtn", closeBtn)}, Title("Settings"))
                      .At(Anchor::UpperCenter),
                  ScrollColumn(
                      {
                          Group({
                              row("item_Sound", UserSwitch::kSound),
                              row("item_Music", UserSwitch::kMusic),
                              row("item_Vibrate", UserSwitch::kVibration),
                              row("item_ShowNumber", UserSwitch::kShowNumber),
                              row("item_LongPress", UserSwitch::kLongPress),
                          }),
                          Group({
                              ListRow("icon_mail", "Contact Us").As("contactUs", contactUs),
                              ListRow("icon_shield", "Privacy Policy").As("privacyPolicy", privacyPolicy),
                              ListRow("icon_document", "Terms of Use").As("termsService", termsService),
                              ListRow("icon_globe", "Privacy Choices").As("umpConsent", umpConsent),
                          }),
                      })
                      .Pad(45, 16)
                      .Gap(40)
                      .Inset(0, theme::kTopBarHeight, 0, 220),
                  Column(
                      {
                          Row({Value("Hueloom", theme::kSmallSize),
                               Value("", theme::kSmallSize, theme::kMuted)
                                   .As("appVersionText", appVersionText)})
                              .Gap(14),
                          Row({
                                  Row({FinePrint().As("txt_fbid", txt_fbid)})
                                      .Height(96)
                                      .Clickable()
                                      .As("btn_fpidCopy0", btn_fpidCopy0),
                                  IconButton("icon_copy", Style::Bare, 96).As("btn_fpidCopy1", btn_fpidCopy1),
                              })
                              .Gap(0),
                      })
                      .Gap(0)
                      .FillWidth()
                      .At(Anchor::LowerCenter, 0, 40),
              })}),
      });
}

}  // namespace hueloom
