#pragma once

#include "widgets/list/scroll_view.h"

namespace hueloom {

class GalleryScrollViewItemData : public ScrollViewItemData {
 public:
  GalleryScrollViewItemData(std::string templateName, std::any data, Vec2 size, bool isBaseItem = false)
      : ScrollViewItemData(std::move(templateName), std::move(data), size), m_isBaseItem(isBaseItem) {}

  // A card of the base size, which may fill a free slot.
  bool isBaseItem() const { return m_isBaseItem; }
  void SetIsBaseItem(bool isBaseItem) { m_isBaseItem = isBaseItem; }
  // Its place in reading order, which the layout gives it.
  int id() const { return m_id; }
  void SetId(int id) { m_id = id; }

 private:
  bool m_isBaseItem;
  int m_id = 0;
};

// A vertical grid of GalleryScrollViewItemData. Base cards fill rows from the left; any other card starts a
// row of its own, and later base cards fill the holes that leaves. Refresh sorts the entries into reading
// order.
class GalleryScrollView : public ScrollView {
 public:
  float MinContentHeigth = 0;

  Vec2 baseItemSize() const { return m_baseItemSize; }
  void SetBaseItemSize(Vec2 size) { m_baseItemSize = size; }

  void SetContentHeight(float height) override;
  // Unlike the plain list's it eases out, is ignored during a drag, and cannot be stopped.
  void ScrollToPos(Vec2 pos, float time, Action onFinish = {});

 protected:
  void UpdateContentSize() override;
  void OnCalculateItemPosByVertical() override;
  void OnRefresh() override;
  void CheckFirstItemIsNeedRecycle() override;
  void CheckLastItemIsNeedRecycle() override;
  bool CheckFirstItemIsNeedUpdate() override;
  bool CheckLastItemIsNeedUpdate() override;

 private:
  // Of an entry's edges, in the viewport's frame.
  float TopOf(int index) const;
  float BottomOf(int index);

  Vec2 m_baseItemSize{400, 400};
  float m_contentHeight = 0;
};

}  // namespace hueloom
