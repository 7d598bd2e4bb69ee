#pragma once

#include "engine/ui/scroll_rect.h"
#include "widgets/sample/sample_cell.h"

namespace hueloom {

// The simplest of lists, beside a plain scroll rect: it lays all its cells out once, and on every scroll
// gives pooled instances to those in view. sample_layouts.h has the five kinds.
class SampleContainer : public UiComponent, public IDragHandler {
 public:
  using Cells = std::vector<SampleCell>;

  // Despite its name, on every step of a drag.
  Event<PointerEventData> OnBegionDragCallBack;
  // With the normalised position, once the cells have followed a scroll.
  Event<Vec2> OnScrollValueChangedCallBack;

  // Unset: this object's rectangle, its scroll rect, and its first child.
  Ref<RectTransform> MaskContent;
  Ref<ScrollRect> Scroll;
  Ref<RectTransform> RtContent;
  std::shared_ptr<Cells> mCells;

  // Before the first line of cells, and after the last.
  float BeginOffset = 0;
  float EndOffset = 0;

  // Shares the list, and clears the cells of the one that it replaces. The same list again changes nothing.
  void setDatas(std::shared_ptr<Cells> cells);
  int Count() const { return mCells ? static_cast<int>(mCells->size()) : 0; }
  // Null out of range.
  SampleCell* getCurIndxCell(int index) const;
  void refreshIfVisible();

  // These two ignore an index out of range. Only the vertical list can centre a cell.
  void goToIndex(int index);
  void goToIndexInMiddle(int index);
  // The content's anchored position along the list, in the kinds that offer it.
  virtual void gotoOffset(float /*offset*/) {}
  virtual float getOffset() const { return 0; }
  void stopMovement();

  void OnDrag(const PointerEventData& event) override { OnBegionDragCallBack.Raise(event); }

 protected:
  // Cells fill lines that lie across the scrolling axis.
  struct Layout {
    RectAxis axis = kVertical;
    Vec2 anchor{0, 1};  // And pivot, of the content and of each cell.
    int perLine = 1;
    Vec2 space{0};
    // Before and after the cells of a line.
    float lineBegin = 0;
    float lineEnd = 0;
  };

  virtual Layout layout() const = 0;
  virtual void display();
  virtual void moveToIndexInMiddle(int /*index*/) {}
  virtual void moveToPosCallback(int /*index*/) {}

  // How far the content can scroll.
  float travel() const;
  // Puts that distance from the content's start at the viewport's, as far as the end allows.
  void ScrollTo(float distance);
  float offset() const;
  void SetOffset(float offset);

 private:
  void OnFirstFrame() override { SetUp(); }
  // The viewport changes size only with the window, whose events wake the loop; a scroll is followed as it
  // is reported.
  void LateUpdate() override;
  void SetUp();
  void OnScrolled(Vec2 normalizedPosition);
  void setAnchor();
  void PlaceCells();
  void moveToIndex(int index);

  std::shared_ptr<SamplePool> mPool;
  Vec2 m_displayedSize{0};
};

}  // namespace hueloom
