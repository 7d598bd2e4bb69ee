/*
 * Builds a scrolling list with a row for each language and marks the chosen one. BuildLayout sets
 * the holder and the template that AddItem needs, so it has to run before OnInit. A click passes
 * from the row's button through the row's own onClick event to OnItemClick, which recolours the
 * rows and stores the choice.
 */
#include "framework/debug/panel_language_test.h"

#include "app/data/data_helper.h"
#include "app/state/game_prefs.h"
#include "engine/kit/kit.h"
#include "framework/util/thornel_tools.h"
#include "net/language/system_language.h"

namespace hueloom {
namespace {

using namespace kit;

constexpr Color kSelected = Color::Hex(0x8FE3B0);

const UIResPathAttribute<Panel_LanguageTest> kWindow("UI/Prefabs/_Test/Panel_LanguageTest");

const Template kRow("UI/Prefabs/_Test/LanguageItem", [](SceneObject* root) {
  // The component comes first because the calls below write the image, button and label into its
  // fields, which Init and SetSelected then use.
  auto& row = *root->AddComponent<LanguageItem>();
  Root(root)
      .Height(theme::kTouchSize)
      .Background(Color::White(), 24)
      .As(row.background)
      .Clickable()
      .As(row.button)
      .Add({Value().As("lb_language", row.lb_language)});
});

}  // namespace

void LanguageItem::Init(SystemLanguage language) {
  languageType = language;
  sceneObject()->SetName(EnumName(language));
  lb_language->SetText(name());
  button->onClick.Add(this, [this] { onClick.Raise(this); });
}

void LanguageItem::SetSelected(bool isSelected) {
  background->SetColor(isSelected ? kSelected : Color::White());
}

void Panel_LanguageTest::BuildLayout(RectTransform* root) {
  Root(root->sceneObject())
      .Add({
          Box(theme::kBoard, theme::kCardRadius)
              .Size(720, 1300)
              .Add({ScrollColumn().Gap(12).Inset(theme::kGap).As("scrollRect", scrollRect)}),
      });
  itemHolder = scrollRect->content->sceneObject();
  itemPF = &kRow;
}

void Panel_LanguageTest::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top2;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void Panel_LanguageTest::OnInit() {
  const SystemLanguage current = DataHelper::GetCurrentLanguage();
  AddItem(current);
  // The front row is the current language only because it was added before the loop, which skips
  // it so that it is not listed twice.
  m_ItemList.front()->SetSelected(true);
  ThornelTools::ForeachEnum<SystemLanguage>([&](SystemLanguage language) {
    if (language != current) AddItem(language);
  });
}

void Panel_LanguageTest::AddItem(SystemLanguage language) {
  auto* const item = itemPF->Instantiate<LanguageItem>(itemHolder);
  item->Init(language);
  item->onClick.Add(this, &Panel_LanguageTest::OnItemClick);
  m_ItemList.emplace_back(item);
}

void Panel_LanguageTest::OnItemClick(const LanguageItem* chosen) {
  // Sets every row, so the previous choice loses its colour without having to be remembered.
  for (LanguageItem* item : m_ItemList) item->SetSelected(item == chosen);
  // Stored by name, not by number, so reordering the enum does not change what a stored value
  // means.
  GamePrefs::SetString("_GameTest_GameLanguage", EnumName(chosen->languageType));
}

}  // namespace hueloom
