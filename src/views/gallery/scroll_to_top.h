#pragma once

#include "widgets/list/gallery_scroll_view.h"

namespace hueloom {

// Brings a grid of pictures back to its first row. From far down, only the last two screens go by.
inline void ScrollGridToTop(GalleryScrollView& grid, Action onFinish) {
  if (grid.isTweening()) return;
  grid.StopMovement();
  const float farthest = 2 * grid.viewRect()->size().y;
  if (grid.content->anchoredPosition().y > farthest) {
    grid.SetContentPosition({0, farthest}, true);
    grid.Refresh(true);
  }
  grid.ScrollToItem(0, 0.2f, std::move(onFinish));
}

}  // namespace hueloom
