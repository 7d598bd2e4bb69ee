#include "views/guide/guide_block_item.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "jigsaw/board/pjigsaw_controller.h"

namespace hueloom {
namespace {

constexpr float kLiftSeconds = 0.1f;
constexpr float kGlideSeconds = 0.2f;

}  // namespace

void GuideBlockItem::CopyFromListItem(SpecialDragListItem* item) {
  m_item = item;
  item->TryToShowTexture();
  transform()->SetPosition(item->transform()->position());
  tip->SetText(std::to_string(item->GetShowNum()));
  icon->SetTexture(item->texture());
  grayIcon->SetTexture(item->texture());
}

void GuideBlockItem::ResetData() {
  m_item = nullptr;
  onfinish = nullptr;
  icon->sceneObject()->SetActive(true);
  icon->SetTexture(nullptr);
  grayIcon->SetTexture(nullptr);
}

void GuideBlockItem::OnBeginDrag(const PointerEventData& event) {
  // Without a cell there is nothing to spawn, and a second finger must not replace the piece
  // already held.
  if (!m_item || currentTile) return;
  // Left running, the glide would discard the piece from under the new drag.
  m_glide.Complete();
  startDrag_pos = event.pressPosition;
  // Set here too, because a release before the first move makes GlideBack start from this point.
  cur_drag_target = startDrag_pos + OFFSET_CONFIG_End;
  cur_tween_factor = 0;
  currentTile =
      PJigsawController::Instance()->SpawnChunk(m_item->GetId(), startDrag_pos + OFFSET_CONFIG_Start);
  // The icon stays visible if no piece could be spawned.
  if (!currentTile) return;
  currentTile->SetOverlayRender(true);
  icon->sceneObject()->SetActive(false);
}

void GuideBlockItem::OnDrag(const PointerEventData& event) {
  if (!currentTile) return;
  cur_drag_target = event.position + OFFSET_CONFIG_End;
  // A frame of 0.02 s adds 0.2, so five such drag events bring the piece to its full lift.
  cur_tween_factor += Time::deltaTime() / kLiftSeconds;
  currentTile->SetPosOnScreenPos(
      Lerp(startDrag_pos + OFFSET_CONFIG_Start, cur_drag_target, cur_tween_factor));
}

void GuideBlockItem::OnEndDrag(const PointerEventData&) {
  // Cleared first, so that on either outcome the next drag can begin.
  IChunkObject* const piece = std::exchange(currentTile, nullptr);
  if (!piece) return;
  if (!piece->CheckCurrentPosCanComplete()) return GlideBack(piece);
  m_item->SetStatus(SpecialDragListItem::ItemStatus::inOuter);
  piece->CompleteChunk();
  // A copy is called, since the callback may lead to ResetData, which clears onfinish while it
  // would still be running.
  if (const Action placed = onfinish) placed();
}

void GuideBlockItem::GlideBack(Ref<IChunkObject> piece) {
  const auto move = [piece](Vec2 point) {
    if (piece) piece->SetPosOnScreenPos(point);
  };
  m_glide = TweenValue(this, cur_drag_target, startDrag_pos, kGlideSeconds, move).SetEase(Ease::Linear);
  // The icon returns only when the piece arrives, so the two are not seen side by side.
  m_glide.OnComplete([this, piece = std::move(piece)] {
    icon->sceneObject()->SetActive(true);
    if (piece) piece->DiscardChunk();
  });
}

}  // namespace hueloom
