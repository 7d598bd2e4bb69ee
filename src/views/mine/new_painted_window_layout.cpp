/*
 * Builds the panel as a tree of nodes and stores the finished pieces in the window's own
 * references while the tree is put together. The page list knows one cell template,
 * PaintedSinglePicList, which is instantiated for a page of pictures. The top stack holds the
 * title bar, the account strip and the two tag buttons, and becomes topPanel.
 */
#include "account/views/account_info_comp.h"
#include "engine/kit/kit.h"
#include "rewards/achievements/list/gallery_achievement_btn.h"
#include "views/gallery/can_lock_lists.h"
#include "views/mine/new_painted_window.h"
#include "views/mine/painted_single_pic_list.h"
#include "widgets/list/list_kit.h"

namespace hueloom {

kit::Node NewPaintedWindow::Build() {
  using namespace kit;
  Node panel("NewPaintedWindow");
  // Added before the tree is built, because the As and Into calls below write into this
  // component's fields.
  auto& view = *panel.object()->AddComponent<NewPaintedWindow>();
  // Elements of a braced list are evaluated left to right, so catalogTagList receives In Progress
  // and then Finished, the order of the PaintTagType values 0 and 1.
  return panel.Add({
      List<CanLockPageView>(kHorizontal,
                            {{PaintedSinglePicList::kTemplateName, &PaintedSinglePicList::BuildCell}})
          .As(view.multPictureListRoot)
          .As("multPageList", view.multPageList),
      Stack({
                TopBar({IconButton("icon_settings").As("btn_set", view.btn_set)}, Label("My Puzzles", 68),
                       {GalleryAchievementBtn::Build().As("AchBtn", view.AchBtn)})
                    .At(Anchor::UpperCenter),
                AccountInfoComp::Build()
                    .FillWidth()
                    .Height(168)
                    .Inset(45, 0, 45, 0)
                    .At(Anchor::UpperCenter, 0, 196)
                    .As("accountInfoComp", view.accountInfoComp),
                Stack({
                          PaintedTagComp::Build("In Progress")
                              .At(Anchor::MiddleLeft)
                              .Name("notFinish")
                              .Into(view.catalogTagList),
                          PaintedTagComp::Build("Finished")
                              .At(Anchor::MiddleRight)
                              .Name("finished")
                              .Into(view.catalogTagList),
                      })
                    .Background(theme::kBoard, kFullyRound)
                    .FillWidth()
                    .Height(theme::kTouchSize)
                    .Inset(45, 0, 45, 0)
                    .At(Anchor::LowerCenter, 0, 12),
            })
          .Height(512)
          .At(Anchor::UpperCenter)
          .As("topPanel", view.topPanel),
  });
}

}  // namespace hueloom
