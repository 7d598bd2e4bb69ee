#pragma once

#include <optional>
#include <vector>

#include "engine/render/pixel_rect.h"
#include "engine/render/row_ring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_batch.h"

namespace hueloom {

class LayerView;

// While a list moves, its content is drawn into a ring of rows in the content's own pixels (RowRing), and
// the screen shows that ring at the list's place, moved by whole pixels: a frame of the move draws only the
// strips of rows that came into view or whose graphics changed, and copies the rest. Every frame of a move
// is made so, whole ones included, so a frame drawn whole equals the frame drawn in part. At rest the
// content is drawn as it is, and the frame in which it comes to rest draws the list afresh.
//
// The content is drawn over a flat colour, which has to be what lies under the list, and it moves along y
// alone. Its graphics still take hits as their own. Owned by the list's ScrollRect.
class ScrollLayer {
 public:
  explicit ScrollLayer(Color background);
  ScrollLayer(const ScrollLayer&) = delete;
  ScrollLayer& operator=(const ScrollLayer&) = delete;
  ~ScrollLayer();

  // Whether `content` moved in this frame; false lets the ring go. Answers whether that changed.
  bool SetMoving(bool moving, SceneObject* content);
  bool moving() const { return m_moving; }
  bool IsContent(const SceneObject* object) const { return object == m_content.get(); }

  // As the canvas gathers the content of the list, whose scope (with the list's clip) is `scope`: the item
  // that shows the ring in the content's place, or none where the content cannot be drawn so (a list that
  // is not upright, or that is faded or clipped with rounded corners).
  // `canvasToPixels` takes the canvas's space to the screen's pixels.
  std::optional<CanvasItem> Place(const UiScope& scope, const Mat4& canvasToPixels);
  // After the canvas is gathered: draws the strips that the place found shows and the ring lacks.
  void Update();

 private:
  // The content's space in unrolled rows of the ring: x from the left of the list's clip.
  Mat4 ContentToRows() const;

  Color m_background;
  bool m_moving = false;
  RowRing m_ring;
  CanvasBatch m_batch;
  Ref<LayerView> m_view;
  Ref<Material> m_copy;

  Ref<SceneObject> m_content;
  // Of the last Place.
  int m_sortingOrder = 0;
  Mat4 m_contentToPixels{1};
  PixelRect m_clip;
  std::int64_t m_shown = 0;  // The screen's row that unrolled row 0 of the ring shows on.
  bool m_placed = false;
};

}  // namespace hueloom
