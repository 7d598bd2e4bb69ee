/*
 * Shows the short settings popup of a puzzle: a round close icon placed over the button that
 * opened it, with a column of switch rows beneath. `kSettings` drives the rows: BuildLayout makes
 * one item per entry, in order, and from then on the index alone pairs an item with its switch.
 * The values are read again on each show, and a tap runs from the item's button through
 * `onClickHandle` to Flip.
 */
#include "views/settings/panel_simple_setting_view.h"

#include "engine/kit/kit.h"
#include "engine/ui/ui_tweens.h"
#include "framework/window/ui_manager.h"
#include "views/settings/user_switch.h"

namespace hueloom {
namespace {

using namespace kit;
using ReportedAction = StatisticsHelper_New::Action_Page_Setting;
using ReportedObject = StatisticsHelper_New::Object_Page_Setting;

constexpr auto kSource = StatisticsHelper_New::Source_Page_Setting::dialog_puzzle_page_settings;
constexpr const char* kPositionKey = "worldPos";

struct Setting {
  const char* nodeName;
  const UserSwitch& userSwitch;
};

// The order here is both the order on screen and the index that OnInit, OnBeforeShow and Flip use,
// so `items` must be neither sorted nor filtered.
const Setting kSettings[] = {
    {"soundItem", UserSwitch::kSound},
    {"musicItem", UserSwitch::kMusic},
    {"virbrationItem", UserSwitch::kVibration},
    {"longPressItem", UserSwitch::kLongPress},
};

const UIResPathAttribute<Panel_SimpleSettingView> kWindow("UI/Prefabs/SettingView/Panel_SimpleSettingView");

// The inset of 6 at the side matches the space above and below the knob in the 64 high track: (64
// - 52) / 2 = 6.
Node SwitchLook(Color color, Anchor knobSide) {
  return Box(color, kFullyRound).Add({Circle(theme::kCard, 52).At(knobSide, 6)});
}

Node SettingRow(const Setting& setting, std::vector<Ref<SimpleSettingItem>>& items) {
  Node row = Row().Height(120).Pad(36, 0).Background(theme::kCard, kFullyRound).Clickable().Into(items);
  // `Into` has just appended this row's item, so `back()` is that item, and the references taken
  // below land in its fields.
  SimpleSettingItem& item = *items.back();
  setting.userSwitch.AddClickSound(row.object());
  return row.As(setting.nodeName, item.btn)
      .As(item.canvasGroup)
      .Add({
          Icon(setting.userSwitch.icon, theme::kPrimary),
          Label(setting.userSwitch.label).Align(Anchor::MiddleLeft).OneLine().Grow(),
          Stack({
                    SwitchLook(theme::kPrimary, Anchor::MiddleRight).As("ableObj", item.ableObj),
                    SwitchLook(theme::kFaint, Anchor::MiddleLeft).As("disableObj", item.disableObj),
                })
              .Size(112, 64),
      });
}

}  // namespace

void Panel_SimpleSettingView::BuildLayout(RectTransform* root) {
  Nodes rows;
  for (const Setting& setting : kSettings) rows.push_back(SettingRow(setting, items));

  // `content` stands in for the settings button, lit above the backdrop, so its pivot is its centre.
  constexpr float kInset = theme::kMargin + theme::kTouchSize / 2;
  // `content` has no size: it is a point at the circle's centre from which the column hangs. With
  // a touch size of 100, say, the column starts 78 below that point, 50 to the circle's edge plus
  // a gap of 28, and its right edge lies 50 to the right, in line with the circle's.
  Root(root->sceneObject())
      .Add({
          Stack({
                    Circle(theme::kPrimary, theme::kTouchSize)
                        .Untouchable()
                        .Add({Icon("icon_close", theme::kCard)}),
                    Column(rows).Width(580).At(Anchor::UpperRight, -theme::kTouchSize / 2,
                                               theme::kTouchSize / 2 + 28),
                })
              .Size(0)
              .At(Anchor::UpperRight, kInset, kInset)
              .As("content", content),
      });
}

void Panel_SimpleSettingView::ShowView(Vec3 worldPos) {
  UIManager::Instance()->ShowWindow<Panel_SimpleSettingView>(
      UIWindowContextData().Add(kPositionKey, worldPos));
}

void Panel_SimpleSettingView::HideView() {
  UIManager::Instance()->HideWindow<Panel_SimpleSettingView>();
}

void Panel_SimpleSettingView::SendStatisticsEvent(ReportedAction action, ReportedObject obj) {
  StatisticsHelper_New::Send_Page_Setting(action, obj, kSource);
}

void Panel_SimpleSettingView::SendStatisticsEvent_Tag(ReportedObject obj, bool status) {
  SendStatisticsEvent(status ? ReportedAction::turn_on : ReportedAction::turn_off, obj);
}

void Panel_SimpleSettingView::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
  property.bgMaskAlpha = 0.5f;
}

void Panel_SimpleSettingView::OnInit() {
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->Init();
    // The item looks its handler up at the time of the tap, so setting it after Init is fine. `i`
    // is captured by value because taps come long after the loop has ended.
    items[i]->onClickHandle = WhenUnlocked([this, i] { Flip(i); });
  }
}

void Panel_SimpleSettingView::OnBeforeShow(const UIWindowContextData& showData) {
  for (size_t i = 0; i < items.size(); ++i) {
    // Read again on each show, because the full settings page changes the same switches.
    items[i]->SetStatus(kSettings[i].userSwitch.get());
    items[i]->sceneObject()->SetActive(kSettings[i].userSwitch.isOffered());
  }
  // Without a passed position the panel stays where it is.
  content->SetPosition(showData.Get<Vec3>(kPositionKey, content->position()));
  SendStatisticsEvent(ReportedAction::show, ReportedObject::none);
}

void Panel_SimpleSettingView::OnClickBgMask() {
  Hide();
  SendStatisticsEvent(ReportedAction::close, ReportedObject::none);
}

// With four rows the fades start at 0, 0.1, 0.2 and 0.3 seconds and the last one ends at 0.6,
// which is when `onComplete` is due. The alpha is cleared up front, or a later row would be
// visible while it waits for its turn. Rows hidden by OnBeforeShow keep their place in the timing.
void Panel_SimpleSettingView::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  const Sequence fades(this);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->canvasGroup->SetAlpha(0);
    fades.Insert(0.1f * i, TweenFade(items[i]->canvasGroup, 1, 0.3f));
  }
  fades.OnComplete(std::move(onComplete));
}

void Panel_SimpleSettingView::Flip(size_t index) {
  items[index]->SetStatus(kSettings[index].userSwitch.Flip(kSource));
}

}  // namespace hueloom
