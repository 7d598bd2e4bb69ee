/*
 * Turns the shorthand calls into one MessageBoxContent each and passes it to the window manager,
 * which opens Panel_MessageBox with it under kContentKey. Fields that a shorthand doesn't name
 * keep the defaults of the struct.
 */
#include "views/common/message_box.h"

#include "framework/window/ui_manager.h"
#include "views/common/panel_message_box.h"

namespace hueloom {

void MessageBox::Show(MessageBoxContent contentData, bool animate) {
  UIManager::Instance()->ShowWindow<Panel_MessageBox>(
      animate,
      UIWindowContextData("MessageBoxData").Add(Panel_MessageBox::kContentKey, std::move(contentData)));
}

void MessageBox::Show(Str title, Str content, Action onOkClick, Action onNoClick,
                      bool autoCloseWhenClickButton, bool autoCloseWhenClickBg) {
  // The cancel action serves two fields, so it is copied into the first and moved into the second.
  // Moving it first would leave the No button without its action.
  Show({
      .title = title,
      .content = content,
      .onOkClick = std::move(onOkClick),
      .onNoClick = onNoClick,  // NOLINT(bugprone-use-after-move): the fields are set in order.
      .onAndroidOrBackClcik = std::move(onNoClick),
      .autoCloseWhenClickButton = autoCloseWhenClickButton,
      .autoCloseWhenClickBg = autoCloseWhenClickBg,
  });
}

void MessageBox::ShowWith1Button(Str title, Str content, Action onOkClick, Action onAndroidOrBackClick,
                                 bool autoCloseWhenClickButton, bool autoCloseWhenClickBg) {
  // With a single button there is no `onNoClick` to fill; leaving the box another way has its own
  // action.
  Show({
      .okBtnOnly = true,
      .title = title,
      .content = content,
      .onOkClick = std::move(onOkClick),
      .onAndroidOrBackClcik = std::move(onAndroidOrBackClick),
      .autoCloseWhenClickButton = autoCloseWhenClickButton,
      .autoCloseWhenClickBg = autoCloseWhenClickBg,
  });
}

void MessageBox::ShowWith1ButtonNeedChangeButtonWords(Str title, Str content, Action onOkClick,
                                                      Action onAndroidOrbackClick, Str wordShowKey,
                                                      bool autoCloseWhenClickBtton) {
  // Has no parameter for the backdrop, so a click there doesn't close the box. An empty
  // `wordShowKey` gives the usual "Confirm".
  Show({
      .okBtnOnly = true,
      .title = title,
      .content = content,
      .onOkClick = std::move(onOkClick),
      .onAndroidOrBackClcik = std::move(onAndroidOrbackClick),
      .autoCloseWhenClickButton = autoCloseWhenClickBtton,
      .btnOkStrKey = wordShowKey,
  });
}

void MessageBox::Hide(bool animate) {
  // Null means that there is no window manager and so no box to hide; Instance() might create one
  // just for that.
  if (UIManager* const windows = UIManager::InstanceNotAutoCreate())
    windows->HideWindow<Panel_MessageBox>(animate);
}

void MessageBox::PreLoad() {
  UIManager::Instance()->PreLoadWindow<Panel_MessageBox>();
}

}  // namespace hueloom
