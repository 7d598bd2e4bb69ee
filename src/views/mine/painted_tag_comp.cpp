/*
 * Builds a page's tag button and shows whether its page is the current one. Init ties the button
 * to a page, and SetSelect compares that page with the current one to switch the background and
 * the text colour.
 */
#include "views/mine/painted_tag_comp.h"

#include "engine/kit/kit.h"

namespace hueloom {

kit::Node PaintedTagComp::Build(std::string_view key) {
  using namespace kit;
  Node tag = Stack().Size(470, theme::kTouchSize).Clickable();
  auto& comp = *tag.object()->AddComponent<PaintedTagComp>();
  return tag.As(comp.btn).Add({
      Box(theme::kPrimary, kFullyRound).Inset(8).As("selectedBg", comp.selectedBg),
      Label(key).Fill().Inset(24, 0, 24, 0).OneLine().As("txt", comp.txt),
  });
}

void PaintedTagComp::Init(PaintTagType type, float width, std::function<void(PaintTagType)> clickHandle) {
  m_type = type;
  GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(kHorizontal, width);
  // The type is bound as the first argument, so clickHandle learns which page was chosen.
  btn->onClick.Add(this, std::bind_front(std::move(clickHandle), type));
}

void PaintedTagComp::SetSelect(PaintTagType curType) {
  selectedBg->SetActive(curType == m_type);
  txt->SetColor(curType == m_type ? theme::kCard : theme::kPrimary);
}

}  // namespace hueloom
