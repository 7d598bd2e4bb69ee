/*
 * Starts the assigned list at index 0 when the object wakes, initialising it first.
 */
#include "framework/debug/test_example0.h"

#include "widgets/carousel/circle_scroll_tool.h"

namespace hueloom {

void TestExample0::OnWake() {
  circleScroll->Init();
  circleScroll->SetIndexAtFirst(0, true);
  circleScroll->Refresh();
}

}  // namespace hueloom
