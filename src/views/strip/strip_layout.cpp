/*
 * Builds the cell's node tree and the strip's. Three nested nodes make the strip: the scroll
 * rect's area, the viewport that carries both controllers, and the content row that cells are
 * created under. The strip's references to its scroll rect, piece controller and cell template are
 * filled in here, and its methods rely on them.
 */
#include "views/strip/special_darg_scoll_ctrl.h"

namespace hueloom {
namespace {

using namespace kit;

constexpr float kIconSide = 170;
constexpr float kIconMargin = 60;
constexpr float kIconY = 0;
// The number's 56 units span 104 to 160 below the centre, clear of the picture, which ends at 85,
// and of the cell's edge at 190.
constexpr float kNumberY = -132;

const Template kCell("UI/Prefabs/GameView/SpecialDragListItem", &SpecialDragListItem::BuildLayout,
                     Template::Start::Inactive);

}  // namespace

Node SpecialDragListItem::PieceIcon() {
  return Picture().Size(kIconSide).At(Anchor::MiddleCenter, 0, kIconY);
}

Node SpecialDragListItem::PieceSilhouette() {
  return PieceIcon().Tint(Color::Black().WithAlpha(0.09f));
}

Node SpecialDragListItem::PieceNumber() {
  return Value().Size(kIconSide, 56).At(Anchor::MiddleCenter, 0, kNumberY);
}

void SpecialDragListItem::BuildLayout(SceneObject* root) {
  auto& cell = *root->AddComponent<SpecialDragListItem>();
  // iconRoot is the silhouette, which lies outside moveRect, so it marks the piece's resting place
  // while the icon and the number rise.
  Root(root)
      .Size(kIconSide + kIconMargin, SpecialDargScollCtrl::kHeight)
      .Blocking()
      .As(cell.canvasGroup)
      .Add({
          PieceSilhouette().As("grayIcon", cell.grayIcon).As(cell.iconRoot),
          Stack({
                    PieceIcon().As("icon", cell.icon),
                    PieceNumber().As("tip", cell.tip),
                })
              .As("moveRect", cell.moveRect),
      });
  // Placed by its centre, from the left end of the row.
  cell.rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
}

Node SpecialDargScollCtrl::Layout() {
  Node row = Stack().Name("content").Width(0).At(Anchor::MiddleLeft);
  // Below the scroll rect's object, so that drags arrive here first. The screen's edges do the clipping.
  Node viewport = Stack({row}).Blocking();
  auto& strip = *viewport.object()->AddComponent<SpecialDargScollCtrl>();
  strip.m_chunkObjCtrl = viewport.object()->AddComponent<ChunkObjCtrl>();
  strip.item_template = &kCell;

  Node area = Stack({viewport}).Name("scrollRect").Height(kHeight).As(strip.scrollRect);
  strip.scrollRect->content = row.rect();
  strip.scrollRect->vertical = false;
  return area;
}

}  // namespace hueloom
