/*
 * Builds the cell that a page without pictures shows, with one tip for each kind of page. Both
 * tips exist from the start, and a refresh switches on the one that fits the page's tag and gives
 * the cell the size that came with the data. Either button switches the main view to the gallery.
 */
#include "views/mine/new_painted_no_data_tip_comp.h"

#include "views/dialogs/dialog_emblem.h"
#include "views/main/panel_game_main_view.h"

namespace hueloom {

void NewPaintedNoDataTipComp::BuildCell(SceneObject* root) {
  using namespace kit;
  auto& cell = *root->AddComponent<NewPaintedNoDataTipComp>();
  const auto tip = [](const char* icon, const char* title, const char* hint, Node button) {
    return Column({Emblem(icon), Title(title), Label(hint, theme::kBodySize, theme::kMuted), Space(8),
                   std::move(button)})
        .Width(800)
        .At(Anchor::MiddleCenter, 0, 60);
  };
  // Makes a new button at each call, as each tip needs its own.
  const auto toGallery = [] { return PillButton("Choose a puzzle").Width(560); };
  Root(root).Add({
      tip("icon_puzzle", "Nothing in progress", "Puzzles that you start wait here.",
          toGallery().As("notFinish_noneBtn", cell.notFinish_noneBtn))
          .As("notFinish_nonPic", cell.notFinish_nonPic),
      tip("icon_picture", "Nothing finished yet", "Every picture that you finish is kept here.",
          toGallery().As("finish_noneBtn", cell.finish_noneBtn))
          .As("finished_nonPic", cell.finished_nonPic),
  });
}

void NewPaintedNoDataTipComp::OnInit() {
  ScrollViewItem::OnInit();
  for (Button* button : {notFinish_noneBtn.get(), finish_noneBtn.get()}) {
    button->onClick.Add([] { Panel_GameMainView::instance->ChangeSelectPanel(GameMainPanelType::Gallery); });
  }
}

void NewPaintedNoDataTipComp::OnRefreshData(int, const std::any& data) {
  // The pointer form gives null for data of another type; both tips are then hidden and the size
  // is left alone.
  const auto* tip = std::any_cast<NewPaintedNoDataTipData>(&data);
  notFinish_nonPic->SetActive(tip && tip->tagType == PaintTagType::notFinish);
  finished_nonPic->SetActive(tip && tip->tagType == PaintTagType::finished);
  if (tip) SetSize(tip->size);
}

}  // namespace hueloom
