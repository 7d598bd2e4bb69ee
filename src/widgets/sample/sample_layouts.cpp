/*
 * Adds what differs by direction: the column records its last shown cell and scrolls one to the
 * middle, and both kinds pass moveToPosCallback on to the cell.
 */
#include "widgets/sample/sample_layouts.h"

namespace hueloom {

void SampleVerticalContainer::display() {
  SampleContainer::display();
  for (int i = 0; i < Count(); ++i) {
    // Indexes ascend, so the last shown cell wins; with none shown, the old value stays.
    if (getCurIndxCell(i)->IsShow()) BottomIndex = i;
  }
}

void SampleVerticalContainer::moveToIndexInMiddle(int index) {
  const SampleCell& cell = *getCurIndxCell(index);
  ScrollTo(cell.getPos().y - BeginOffset - (MaskContent->size().y - cell.getSize().y) / 2);
}

void SampleVerticalContainer::moveToPosCallback(int index) {
  if (SampleCell* cell = getCurIndxCell(index)) cell->moveToPosCallback();
}

void SampleHorizonContainer::moveToPosCallback(int index) {
  if (SampleCell* cell = getCurIndxCell(index)) cell->moveToPosCallback();
}

}  // namespace hueloom
