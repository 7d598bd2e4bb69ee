/*
 * Turns each frame's touches and wheel into pointer events, and finds the graphics under a screen
 * point. DeliverInput hands every touch to the gesture kept under its id, which raycasts, sends
 * exits and enters, and then the press, drag or release. RaycastAll gathers hits from the root
 * canvases, and the front one decides whose handlers are looked up. The gestures sit in one shared
 * map, which IsPointerOverUi reads between deliveries.
 */
#include "engine/ui/event_system.h"

#include <map>
#include <utility>

#include "engine/application/frame_phases.h"
#include "engine/core/immortal.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace hueloom {
namespace {

// One finger's gesture.
class Pointer {
 public:
  void Follow(const Touch& touch) {
    m_event.pointerId = touch.id;
    // A new gesture has no earlier position to measure from, and the zero also keeps Drag from
    // running on the press.
    m_event.delta = touch.phase == TouchPhase::Began ? Vec2(0) : touch.position - m_event.position;
    m_event.position = touch.position;
    m_event.pointerCurrentRaycast = EventSystem::Raycast(touch.position);
    MoveOver(hit());

    if (touch.phase == TouchPhase::Began && EventSystem::enabled) Press();
    if (m_event.delta != Vec2(0)) Drag();
    if (touch.isOver()) Release(touch.phase == TouchPhase::Ended);
  }

  SceneObject* hit() const { return m_event.pointerCurrentRaycast.sceneObject; }

 private:
  void Press() {
    m_event.pressPosition = m_event.position;
    m_event.pointerPressRaycast = m_event.pointerCurrentRaycast;
    m_event.eligibleForClick = true;
    m_clickTarget = EventSystem::FindHandler<IPointerClickHandler>(hit());
    SceneObject* const pressed = EventSystem::FindHandler<IPointerDownHandler>(hit());
    // An object that takes clicks but not presses still counts as pressed, so it too is sent the
    // pointer up.
    m_event.pointerPress = pressed ? pressed : m_clickTarget.get();
    m_event.pointerDrag = EventSystem::FindHandler<IDragHandler>(hit());

    // The list hears first, so that a touch which only stops it does not look like a press on a button.
    EventSystem::Send(m_event.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                      m_event);
    EventSystem::Send(pressed, &IPointerDownHandler::OnPointerDown, m_event);
  }

  void Drag() {
    if (!m_event.pointerDrag) return;
    if (!m_event.dragging) {
      // Straight distance from the press, not the path covered. With a threshold of 10, a finger 6
      // away sends nothing; at 12 the begin and the first drag go out together, with a delta of
      // just the last 6.
      const float travel = glm::distance(m_event.position, m_event.pressPosition);
      if (m_event.useDragThreshold && travel < EventSystem::pixelDragThreshold) return;
      EventSystem::Send(m_event.pointerDrag, &IBeginDragHandler::OnBeginDrag, m_event);
      m_event.dragging = true;
      // A drag taken by another object ends the press: the pressed one gets its pointer up now,
      // and the null keeps Release from sending a second. Where one object has both, a click stays
      // possible.
      if (m_event.pointerPress != m_event.pointerDrag) {
        m_event.eligibleForClick = false;
        EventSystem::Send(m_event.pointerPress, &IPointerUpHandler::OnPointerUp, m_event);
        m_event.pointerPress = nullptr;
      }
    }
    EventSystem::Send(m_event.pointerDrag, &IDragHandler::OnDrag, m_event);
  }

  void Release(bool lifted) {
    EventSystem::Send(m_event.pointerPress, &IPointerUpHandler::OnPointerUp, m_event);
    // Handlers are compared, not the graphics hit, so a finger may slide from a button's label to
    // its icon and still click. A cancelled touch gets no click.
    if (lifted && m_event.eligibleForClick &&
        m_clickTarget == EventSystem::FindHandler<IPointerClickHandler>(hit())) {
      EventSystem::Send(m_clickTarget, &IPointerClickHandler::OnPointerClick, m_event);
    }
    if (m_event.dragging) EventSystem::Send(m_event.pointerDrag, &IEndDragHandler::OnEndDrag, m_event);
    MoveOver(nullptr);
  }

  void MoveOver(SceneObject* object) {
    SceneObject* const before = std::exchange(m_over, object);
    if (before == object) return;
    // Climbs from the object left until an ancestor also holds the new one. Going from a button's
    // label to its icon exits the label and enters the icon, and the button hears nothing.
    for (SceneObject* left = before; left && !(object && object->IsWithin(left)); left = left->parent()) {
      EventSystem::Send(left, &IPointerExitHandler::OnPointerExit, m_event);
    }
    for (SceneObject* entered = object; entered && !(before && before->IsWithin(entered));
         entered = entered->parent()) {
      EventSystem::Send(entered, &IPointerEnterHandler::OnPointerEnter, m_event);
    }
  }

  PointerEventData m_event;
  Ref<SceneObject> m_clickTarget;
  Ref<SceneObject> m_over;
};

struct Pointers : std::map<int, Pointer> {};

void DeliverWheel() {
  PointerEventData event;
  event.position = Input::pointerPosition();
  event.scrollDelta = Input::wheel();
  event.pointerCurrentRaycast = EventSystem::Raycast(event.position);
  SceneObject* const target =
      EventSystem::FindHandler<IScrollHandler>(event.pointerCurrentRaycast.sceneObject);
  EventSystem::Send(target, &IScrollHandler::OnScroll, event);
}

void DeliverInput() {
  Pointers& pointers = Immortal<Pointers>();
  std::erase_if(pointers, [](const auto& entry) { return !Input::FindTouch(entry.first); });
  for (const Touch& touch : Input::touches()) {
    // An id can return while its finished gesture is still kept; without this the new touch would
    // inherit the old dragging flag.
    if (touch.phase == TouchPhase::Began) pointers.erase(touch.id);
    pointers[touch.id].Follow(touch);
  }
  if (Input::wheel() != Vec2(0) && EventSystem::enabled) DeliverWheel();
}

const FrameHook kDeliver(FramePhase::Pointer, &DeliverInput);

bool TakesHit(const CanvasItem& item, Vec2 screenPoint, Vec2 canvasPoint, const Camera* camera) {
  const Graphic* graphic = item.graphic;
  const UiScope& scope = item.scope;
  if (!graphic || !graphic->raycastTarget() || !scope.blocksRaycasts || !scope.raycasterEnabled) return false;
  if (scope.clip && !scope.clip->Contains(canvasPoint)) return false;
  if (!graphic->rectTransform()->ContainsScreenPoint(screenPoint, camera)) return false;
  return std::ranges::all_of(
      graphic->sceneObject()->GetComponents<ICanvasRaycastFilter>(),
      [&](const auto* filter) { return filter->IsRaycastLocationValid(screenPoint, camera); });
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastResult> hits;
  for (Canvas* canvas : Canvas::Roots()) {
    Camera* const camera = canvas->worldCamera();
    const bool onScreen = camera ? camera->isActiveAndEnabled() && !camera->targetTexture
                                 : canvas->renderMode() != RenderMode::WorldSpace;
    if (!onScreen) continue;
    const std::vector<CanvasItem>& items = canvas->items();
    const std::optional<Vec2> point = canvas->rectTransform()->ScreenToLocalPoint(screenPoint, camera);
    for (const CanvasItem& item : items) {
      if (point && TakesHit(item, screenPoint, *point, camera)) {
        hits.push_back({item.graphic->sceneObject(), camera, item.scope.sortingOrder});
      }
    }
  }
  // Sorted back to front and then reversed, so that of two equal hits the later one in the
  // canvas's items comes first. A hit without a camera beats any depth: depths 0 and 1 and no
  // camera come out as none, 1, 0.
  std::ranges::stable_sort(hits, {}, [](const RaycastResult& hit) {
    return std::pair(hit.camera ? hit.camera->depth : std::numeric_limits<float>::max(), hit.sortingOrder);
  });
  std::ranges::reverse(hits);
  return hits;
}

RaycastResult EventSystem::Raycast(Vec2 screenPoint) {
  const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverUi(int pointerId) {
  const Pointers& pointers = Immortal<Pointers>();
  const auto found = pointers.find(pointerId);
  // Release leaves the last raycast in place, so a finger lifted over the UI still counts until
  // the next delivery drops it.
  return found != pointers.end() && found->second.hit();
}

}  // namespace hueloom
