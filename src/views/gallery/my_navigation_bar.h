#pragma once

#include <functional>
#include <vector>

#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "net/catalogue/picture_class.h"

namespace hueloom {

class MyNavigationBarItem;

// The gallery's strip of picture classes. It only reports a tap; the gallery tells it what to select.
class MyNavigationBar : public Component {
 public:
  static kit::Node Build();

  // Fills the strip, reusing its items, and selects `index`. Nothing when that is no class.
  void SetData(const std::vector<PictureClass>& classes, int index);
  // Highlights the class and brings it as near the middle as the strip allows. Nothing for an unknown id.
  void SelectStr(int id, bool immediately);
  void KillMoveTweener() { m_tweener.Kill(); }
  // Stops the strip and puts it back at its start. The selection stays.
  void ResetContent();

  std::function<void(int classId)> clickAction;

 private:
  void SelectIndex(int index, bool immediately);
  void MoveToIndex(int index, bool immediately);
  void OnItemClick(size_t index) const;

  Ref<ScrollRect> m_scrollRect;
  std::vector<PictureClass> m_picClassList;
  std::vector<Ref<MyNavigationBarItem>> m_navigationBarItemPool;
  Tween m_tweener;
};

// One class in the strip.
class MyNavigationBarItem : public Component {
 public:
  static kit::Node Build();

  void SetItem(const PictureClass& picClass);
  void SetState(bool select);

  Ref<Button> m_btn;

 private:
  Ref<Text> m_showText;
  Ref<Image> m_selectImg;
  Ref<LayoutElement> m_element;
};

}  // namespace hueloom
