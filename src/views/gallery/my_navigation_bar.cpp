/*
 * Shows the picture classes as a row of items to tap, with the selected one highlighted. SetData
 * fits a pool of items to the classes, sizes the strip and selects at once; SelectStr finds a
 * class by its id and takes the same path through SelectIndex to MoveToIndex. A tap changes
 * nothing here: it goes out as a class id through clickAction, and the owner is expected to answer
 * with SelectStr.
 */
#include "views/gallery/my_navigation_bar.h"

#include <algorithm>

#include "engine/ui/rect_mask.h"
#include "views/gallery/list_size_helper.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using namespace kit;

constexpr float kFontSize = 45;
constexpr float kItemSpacing = 10;
constexpr float kItemPadding = 71;
constexpr float kNarrowestItem = 120;
constexpr float kScrollTime = 0.6f;

}  // namespace

Node MyNavigationBar::Build() {
  Node strip = ScrollRow().Gap(kItemSpacing).Name("m_navigationBar");
  strip.As(strip.object()->AddComponent<MyNavigationBar>()->m_scrollRect);
  // The strip comes to rest in line with the pictures, but its items show up to the screen's edges.
  strip.object()->GetComponent<RectMask2D>()->SetEnabled(false);
  return strip;
}

void MyNavigationBar::SetData(const std::vector<PictureClass>& classes, int index) {
  if (index < 0 || index >= std::ssize(classes)) return;
  m_picClassList = classes;

  SceneObject* const content = m_scrollRect->content->sceneObject();
  // The pool only grows. After 8 classes, a list of 5 hides items 5 to 7 and keeps them for later.
  // Each item's handler is added once and holds its position, which never changes; the class is
  // looked up at the tap.
  for (size_t i = m_navigationBarItemPool.size(); i < classes.size(); ++i) {
    // Not kit::Root, which would stretch the content.
    const Node item = MyNavigationBarItem::Build().Into(m_navigationBarItemPool);
    item.object()->SetParent(content);
    m_navigationBarItemPool[i]->m_btn->onClick.Add(this, [this, i] { OnItemClick(i); });
  }
  for (size_t i = 0; i < m_navigationBarItemPool.size(); ++i) {
    m_navigationBarItemPool[i]->sceneObject()->SetActive(i < classes.size());
    if (i < classes.size()) m_navigationBarItemPool[i]->SetItem(classes[i]);
  }

  const float width = GameUtil::GetUICanvasSize().x - 2 * ListSizeHelper::Get_Real_ListPadding_LR();
  m_scrollRect->rectTransform()->SetSizeWithCurrentAnchors(kHorizontal, width);
  // Must come before SelectIndex: MoveToIndex reads the content's width and the item's position,
  // which would otherwise still be those of the old layout.
  m_scrollRect->rectTransform()->RebuildLayout();
  SelectIndex(index, true);
}

void MyNavigationBar::SelectStr(int id, bool immediately) {
  const auto found = std::ranges::find(m_picClassList, id, &PictureClass::id);
  if (found != m_picClassList.end())
    SelectIndex(static_cast<int>(found - m_picClassList.begin()), immediately);
}

void MyNavigationBar::ResetContent() {
  KillMoveTweener();
  m_scrollRect->StopMovement();
  m_scrollRect->SetHorizontalNormalizedPosition(0);
}

void MyNavigationBar::SelectIndex(int index, bool immediately) {
  for (int i = 0; i < std::ssize(m_navigationBarItemPool); ++i)
    m_navigationBarItemPool[i]->SetState(i == index);
  MoveToIndex(index, immediately);
}

void MyNavigationBar::MoveToIndex(int index, bool immediately) {
  // A tween left running would go on writing its own positions over the new one.
  KillMoveTweener();
  m_scrollRect->StopMovement();

  const float width = m_scrollRect->viewRect()->size().x;
  const float travel = m_scrollRect->content->size().x - width;
  // The items all fit, so there is nothing to scroll, and the division below would have no valid
  // divisor.
  if (travel <= 0) return;
  const RectTransform* const item = RectTransform::Of(m_navigationBarItemPool[index]->sceneObject());
  // With a view of 1000 and a content of 1800 the travel is 800. An item at 900 gives (900 - 500)
  // / 800 = 0.5 and lands in the middle; one at 100 gives -0.5, held to 0, the strip's start.
  const float target = Clamp01((item->anchoredPosition().x - width / 2) / travel);
  const auto scrollTo = [this](float position) { m_scrollRect->SetHorizontalNormalizedPosition(position); };
  if (immediately) {
    scrollTo(target);
  } else {
    m_tweener = TweenValue(this, m_scrollRect->horizontalNormalizedPosition(), target, kScrollTime, scrollTo);
  }
}

void MyNavigationBar::OnItemClick(size_t index) const {
  if (clickAction) clickAction(m_picClassList[index].id);
}

Node MyNavigationBarItem::Build() {
  Node node = Stack().Clickable();
  node.rect()->SetSize({kNarrowestItem, theme::kTouchSize});
  MyNavigationBarItem& item = *node.object()->AddComponent<MyNavigationBarItem>();
  return node.As(item.m_btn)
      .As(item.m_element)
      .Add({
          Box(theme::kBoard, kFullyRound).Inset(3, 8, 3, 8).As("m_selectImg", item.m_selectImg),
          Value({}, kFontSize).Fill().OneLine().As("m_showText", item.m_showText),
      });
}

void MyNavigationBarItem::SetItem(const PictureClass& picClass) {
  sceneObject()->SetName("class_" + std::to_string(picClass.id));
  LocalizationMethodExtends::SetLocalizationText(m_showText, picClass.name);
  // Measured after the localized name is set. A text 100 wide gives 171, while one of 40 gives 111
  // and is raised to 120.
  const float width = std::max(m_showText->preferredWidth() + kItemPadding, kNarrowestItem);
  m_element->SetMinWidth(width);
  m_element->SetPreferred(kHorizontal, width);
}

void MyNavigationBarItem::SetState(bool select) {
  m_showText->SetColor(select ? theme::kCard : theme::kPrimary);
  m_selectImg->SetColor(select ? theme::kPrimary : theme::kBoard);
}

}  // namespace hueloom
