#pragma once

#include "widgets/list/scroll_view.h"

namespace hueloom {

// A recycling list whose entries fill strands: rows if it is vertical, columns if it is horizontal. A spacer
// entry closes the open strand and takes one of its own. It never raises OnReuseItem.
class GridView : public ScrollView {
 public:
  // Entries to a strand. Below 1 nothing is laid out.
  int straightCount = 1;

 protected:
  void OnCalculateItemPos() override;
  void OnCalculateItemPosByHorizontal() override { LayOutInStrands(kHorizontal); }
  void OnCalculateItemPosByVertical() override { LayOutInStrands(kVertical); }
  void OnRefresh() override;
  void FollowScroll(MoveDirection direction) override;

 private:
  void LayOutInStrands(RectAxis along);
  void CheckFirstStrandIsNeedRecycle() { RecycleBeyond(End::Head, kStepsPerCheck); }
  void CheckLastStrandIsNeedRecycle() { RecycleBeyond(End::Tail, kStepsPerCheck); }
  void CheckFirstStrandIsNeedUpdate();
  void CheckLastStrandIsNeedUpdate();
  // Shows the entry unless it lies beyond that end of the viewport.
  bool ShowIfDue(int index, End end);
};

}  // namespace hueloom
