#pragma once

#include <string>

#include "engine/core/bind.h"

namespace hueloom {

// One request to the message box. Any callback may be empty; wrap them in Bind.
struct MessageBoxContent {
  bool okBtnOnly = false;
  // Shown as they stand, so localise them first. An empty one takes no room.
  std::string title{};
  std::string content{};

  // At the click, while the box is still closing. The third is for the close button, the back key and the
  // backdrop.
  Action onOkClick{};
  Action onNoClick{};
  Action onAndroidOrBackClcik{};
  // Once the box has gone.
  Action onOkClick_later{};
  Action onNoClick_later{};

  // Without this the caller closes the box, with MessageBox::Hide.
  bool autoCloseWhenClickButton = true;
  bool autoCloseWhenClickBg = false;
  // Localisation keys; "Confirm" and "Cancel" when empty.
  std::string btnOkStrKey{};
  std::string btnNoStrKey{};
  bool showCloseBtn = true;
  // Below 1: the usual size.
  int titleFontSize = 0;
  int conentFontSize = 0;
};

// The general confirm dialog. There is one: a request that is made while it is open is dropped.
struct MessageBox {
  using Str = const std::string&;

  static void Show(MessageBoxContent contentData, bool animate = true);
  // Closing the box counts as cancelling.
  static void Show(Str title, Str content, Action onOkClick, Action onNoClick,
                   bool autoCloseWhenClickButton = true, bool autoCloseWhenClickBg = false);
  static void ShowWith1Button(Str title, Str content, Action onOkClick, Action onAndroidOrBackClick,
                              bool autoCloseWhenClickButton = true, bool autoCloseWhenClickBg = false);
  static void ShowWith1ButtonNeedChangeButtonWords(Str title, Str content, Action onOkClick,
                                                   Action onAndroidOrbackClick, Str wordShowKey,
                                                   bool autoCloseWhenClickBtton = true);
  static void Hide(bool animate = true);
  static void PreLoad();
};

}  // namespace hueloom
