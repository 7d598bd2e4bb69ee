#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "framework/window/base_window.h"

namespace hueloom {

enum class SystemLanguage;
class Button;
class Text;

// A row of Panel_LanguageTest.
class LanguageItem : public Component {
 public:
  void Init(SystemLanguage language);
  void SetSelected(bool isSelected);

  SystemLanguage languageType{};
  Event<LanguageItem*> onClick;
  Ref<Image> background;
  Ref<Button> button;
  Ref<Text> lb_language;
};

// Lists every language, the current one first. A choice is only stored: the game's texts do not follow it.
class Panel_LanguageTest : public BaseWindow {
 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnClickBgMask() override { Hide(); }
  void OnAndroidBackDown() override { Hide(); }
  void AddItem(SystemLanguage language);
  void OnItemClick(const LanguageItem* chosen);

  Ref<ScrollRect> scrollRect;
  Ref<SceneObject> itemHolder;
  Ref<const Template> itemPF;
  std::vector<Ref<LanguageItem>> m_ItemList;
};

}  // namespace hueloom
