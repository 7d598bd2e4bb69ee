#pragma once

#include <optional>

#include "engine/kit/kit.h"
#include "engine/render/render_texture.h"
#include "jigsaw/board/pjigsaw_runtime_data.h"

namespace hueloom {

struct SpecialDragItemData {
  RuntimeChunkInfo chunkInfo;

  int GetId() const { return chunkInfo.chunkID; }
  int GetShowNumber() const { return chunkInfo.number; }
};

// One cell of the piece strip: a piece and its number. The strip owns it and reuses it.
class SpecialDragListItem : public UiComponent {
 public:
  enum class ItemStatus {
    none,     // A spare cell.
    inOuter,  // Its piece is out on the board, and only a silhouette stays behind.
    inList,
  };

  static void BuildLayout(SceneObject* root);
  // The parts of a cell's look, in their places, for whatever imitates one.
  static kit::Node PieceIcon();
  static kit::Node PieceSilhouette();
  static kit::Node PieceNumber();

  void SetData(const SpecialDragItemData& data);
  void SetStatus(ItemStatus newStatus);
  // Back to a spare. A running animation ends at once, with its callback.
  void Reset();

  // -1 without data.
  int GetId() const { return itemData ? itemData->GetId() : -1; }
  int GetShowNum() const { return itemData ? itemData->GetShowNumber() : -1; }
  bool IsItem(int id) const { return itemData && itemData->GetId() == id; }
  ItemStatus CurrentItemStatus() const { return status; }
  bool IsBeginDragValid() const { return status != ItemStatus::none && !curAni.isPlaying(); }
  Texture* texture() const { return renderTexture; }

  // The room that the cell takes in the row, which shrinks as it fades.
  Vec2 GetItemSize() const { return rectTransform()->size() * scale; }
  void SetItemAnchorPosX(float x) { rectTransform()->SetAnchoredPosition(kHorizontal, x); }
  Vec2 GetIconOffsetToItemCenter() const { return iconRoot->localPosition(); }
  // `view` is in the space of the cell's parent.
  bool CheckRectIsOverlaps(const Rect& view) const;
  float DistanceToCenter(const RectTransform* viewport) const;

  // Raises the piece until its centre is at height `value` in the cell, but never below its rest.
  void SetMoveLocalPosY(float value);
  void ResetMovePosY() { moveRect->SetAnchoredPosition(Vec2(0)); }
  Tween PlayMovePosYAni(float value);
  Tween PlayCanvasHideAni();
  void StopAni() { std::exchange(curAni, {}).Complete(); }

  // A cell out of view is inactive and holds no texture.
  void TryToShowTexture();
  void TryToHideTexture();
  void RefreshUI() { TryToHideTexture(); }

 private:
  void SetTexture(RenderTexture* lent);
  void SetFade(float value);

  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> iconRoot;
  Ref<RectTransform> moveRect;
  Ref<RawImage> icon;
  Ref<RawImage> grayIcon;
  Ref<Text> tip;

  ItemStatus status = ItemStatus::none;
  std::optional<SpecialDragItemData> itemData;
  Tween curAni;
  float scale = 1;
  Ref<RenderTexture> renderTexture;
};

}  // namespace hueloom
