/*
 * Moves a cell from spare to listed and back, and ties its object's active state to holding a
 * texture. SetData fills it but leaves it hidden; TryToShowTexture borrows a texture, switches the
 * cell on and draws the piece, and TryToHideTexture gives the texture back and switches it off. In
 * the cell's look, status decides only whether the icon shows along with the silhouette.
 */
#include "views/strip/special_drag_list_item.h"

#include "engine/ui/ui_tweens.h"
#include "jigsaw/piece/chunk_render_controller.h"
#include "views/strip/special_block_texture_cache_manager.h"

namespace hueloom {
namespace {

constexpr float kAniSeconds = 0.2f;

}  // namespace

void SpecialDragListItem::SetData(const SpecialDragItemData& data) {
  itemData = data;
  SetStatus(ItemStatus::inList);
  tip->SetText(std::to_string(data.GetShowNumber()));
  TryToHideTexture();
}

void SpecialDragListItem::SetStatus(ItemStatus newStatus) {
  status = newStatus;
  icon->sceneObject()->SetActive(status != ItemStatus::inOuter);
}

void SpecialDragListItem::Reset() {
  // Comes first, because completing a fade leaves scale and alpha at 0, which SetFade below puts
  // right.
  StopAni();
  SetStatus(ItemStatus::none);
  TryToHideTexture();
  itemData.reset();
  SetFade(1);
  ResetMovePosY();
}

bool SpecialDragListItem::CheckRectIsOverlaps(const Rect& view) const {
  // Uses the position from the last layout, so an inactive cell can be tested too.
  const Vec2 centre = transform()->localPosition();
  return Rect::FromMinMax(centre - GetItemSize() / 2.0f, centre + GetItemSize() / 2.0f).Overlaps(view);
}

float SpecialDragListItem::DistanceToCenter(const RectTransform* viewport) const {
  return viewport->InverseTransformPoint(transform()->position()).x;
}

void SpecialDragListItem::SetMoveLocalPosY(float value) {
  // With the icon resting at the cell's middle, a height of 50 raises the piece by 50, and -20 is
  // held at 0.
  moveRect->SetAnchoredPosition(kVertical, std::max(0.0f, value - GetIconOffsetToItemCenter().y));
}

Tween SpecialDragListItem::PlayMovePosYAni(float value) {
  StopAni();
  return curAni = TweenAnchorPosY(moveRect, value, kAniSeconds);
}

Tween SpecialDragListItem::PlayCanvasHideAni() {
  StopAni();
  return curAni = TweenValue(this, 1.0f, 0, kAniSeconds, [this](float value) { SetFade(value); });
}

void SpecialDragListItem::SetFade(float value) {
  scale = value;
  canvasGroup->SetAlpha(value);
}

void SpecialDragListItem::TryToShowTexture() {
  // A piece's picture never changes, so a texture is drawn once for as long as it is held.
  ChunkRenderController* const renderer = ChunkRenderController::Instance();
  // Without a renderer the cell stays inactive until a later visibility pass tries again.
  if (!itemData || renderTexture || !renderer) return;
  SetTexture(SpecialBlockTextureCacheManager::Instance()->PopRenderTexture());
  renderer->RenderChunk(GetId(), renderTexture);
}

void SpecialDragListItem::TryToHideTexture() {
  if (!renderTexture) return;
  SpecialBlockTextureCacheManager::Instance()->PushRenderTexture(renderTexture);
  SetTexture(nullptr);
}

void SpecialDragListItem::SetTexture(RenderTexture* lent) {
  renderTexture = lent;
  icon->SetTexture(lent);
  grayIcon->SetTexture(lent);
  sceneObject()->SetActive(lent != nullptr);
}

}  // namespace hueloom
