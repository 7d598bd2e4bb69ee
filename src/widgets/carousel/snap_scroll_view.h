#pragma once

#include <memory>
#include <vector>

#include "engine/tween/curve.h"
#include "engine/ui/scroll_rect.h"

namespace hueloom {

// For the component of a SnapScrollView's card: a child of the content, anchored to its left edge's middle.
struct ISnapScollViewItem {
  virtual ~ISnapScollViewItem() = default;
  virtual Vec2 GetItemSize() const = 0;
  // Of the card's centre.
  virtual void SetItemAnchorPos(Vec2 anchorPos) = 0;
  // The scale curve's value at the card's distance from the middle.
  virtual void SetItemInterp(float interp) = 0;
};

// Beside a horizontal ScrollRect whose content has its pivot on the left: lines up cards of any width so that
// each can reach the middle, and selects the one nearest to it. The cards stay the caller's. Init comes
// first.
class SnapScrollView final : public UiComponent,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
 public:
  using Items = std::vector<Ref<ISnapScollViewItem>>;
  enum class SnapState { None, Inertia, Reverse };

  // A drag begins, or a move by code.
  Event<> OnScrollStartDrag;
  // Despite its name: follows OnSelectGridChanged when scrolling has brought another card nearest.
  Event<int> OnScrollEndDrag;
  Event<int> OnSelectGridChanged;

  float gridSpace = 20;
  // Whether the row glides to the nearest card after a drag.
  bool isSnap = false;
  // Over a card's distance from the middle, in half viewports.
  Curve scaleCurve{{0, 1}, {1, 0.5f}};

  void Init();
  // Shares the list, and empties the one that it replaces. Call it again after changing the list.
  void SetItems(std::shared_ptr<Items> items, int defaultIndex);
  // Both ignore an index out of range, and the second also the selected one.
  void SetCurrentIndex(int index);
  void SnapMoveTo(int index, bool isAnimation);

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData&) override {}
  void OnEndDrag(const PointerEventData&) override { StartSnap(); }

 private:
  // A glide asks for its frames while it lasts; a move of the content after it asks for the frame that
  // scales the cards to it.
  void Update() override;
  void AskWhileMoving() const;

  int cardCount() const { return static_cast<int>(gridCenterList.size()); }
  bool HasCard(int index) const { return index >= 0 && index < cardCount(); }
  void CaluItemPosAndContentSize();
  void SetSelectIndex(int index);
  Vec2 CaleContenPosWhenItemInCenter(int index) const;
  Vec2 GetCurrentContentCenterPos() const;
  float DistanceFromMiddle(Vec2 centre) const { return std::abs(GetCurrentContentCenterPos().x - centre.x); }
  void UpdateScale();

  void StartSnap();
  void UpdateSnapInertia();
  void StartSnapReverse();
  void UpdateSnapReverse();
  void EndSnap();
  void BreakSnap();

  Ref<ScrollRect> scrollRect;
  Ref<RectTransform> contentRectTrans;
  Vec2 scrollHalfSize{0};
  std::shared_ptr<Items> gridList;
  std::vector<Vec2> gridCenterList;
  float snapDecelerate = 0;  // The share of the way that a glide goes each frame.
  bool isInited = false;
  SnapState snapState = SnapState::None;
  int curSelectIndex = 0;
  Vec2 snapTargetPos{0};
  Vec2 m_scaledAt{0};  // The content's position at the last scale update.
};

}  // namespace hueloom
