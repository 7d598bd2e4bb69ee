#pragma once

#include <deque>
#include <memory>

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace hueloom {

// Moves `content` behind `viewport` as a phone does: it follows the finger, coasts after a flick, stops dead,
// and stretches and springs back at the ends. The wheel scrolls it too. It runs on real time, needs a graphic
// on or below its object to be hit, and leaves clipping to a RectMask2D. Disabled, it neither moves nor
// springs. When the view changes size, the content goes at once to where the last scroll left it, as far as
// the new range allows: a window reshaped and reshaped back shows what it showed.
struct FrameHook;
class ScrollLayer;

class ScrollRect : public UiComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // Null: the scroll rect's own rectangle.
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // About the seconds that an end takes to spring back.
  bool inertia = true;
  float decelerationRate = 0.135f;  // The share of its speed that a coast keeps each second.
  float scrollSensitivity = 220;    // Canvas units a wheel notch.

  ScrollRect();
  ~ScrollRect() override;

  // While its content moves, a list that scrolls along y alone may draw it through a layer that moves what
  // is already drawn (ScrollLayer), over `background`, a flat colour that has to be what lies under the
  // list. Set where the list is declared; none draws the content as it is at every frame.
  void SetLayered(std::optional<Color> background);
  ScrollLayer* movingLayer() override;

  // After each frame in which the content moved, with the normalised position.
  Event<Vec2> onValueChanged;

  // In canvas units a second.
  Vec2 velocity() const { return m_velocity; }
  void SetVelocity(Vec2 velocity);
  virtual void StopMovement();

  // (0, 0) shows the content's bottom left corner, (1, 1) its top right one.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(RectAxis axis, float value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(kHorizontal, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(kVertical, value); }

  // Moves the content along the axes that are switched on.
  virtual void SetContentAnchoredPosition(Vec2 position);
  // Where the last scroll, by finger or by code, left the content, even where a smaller range since shows it
  // nearer its start.
  Vec2 restingPosition() const;
  RectTransform* viewRect() const { return viewport ? viewport.get() : rectTransform(); }

  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  // Shows the content at `shown`, the nearest that the present range allows to `position`, and keeps
  // `position` as its resting one, which a later and larger range reaches.
  void RestAt(Vec2 position, Vec2 shown);

 private:
  struct Drag {
    int pointerId = 0;
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
  };
  struct Sample {
    double time = 0;
    Vec2 position{0};
  };

  // The anchored positions at which the content leaves no gap in the viewport.
  Rect TravelRange() const;
  void TrackVelocity();
  float Coast(RectAxis axis, float position, const Rect& range);
  // While it is held, coasts, springs back, or has a move to report, it moves in the next frame.
  bool Unsettled() const;
  void AskWhileUnsettled() const;
  // After the layout of each frame, which may have left the content past an end, each enabled one asks.
  static void AskForEnabled();
  static const FrameHook kAskForEnabled;

  std::optional<Drag> m_drag;
  std::deque<Sample> m_samples;
  Vec2 m_velocity{0};
  Vec2 m_wheelTravel{0};  // Still to go.
  Vec2 m_reportedPosition{0};
  // Where the last scroll left the content, and where the content was put after it.
  Vec2 m_rest{0};
  std::optional<Vec2> m_placed;
  std::optional<Vec2> m_viewSize;  // As of the last frame.
  std::unique_ptr<ScrollLayer> m_layer;
};

}  // namespace hueloom
