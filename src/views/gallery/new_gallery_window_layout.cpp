/*
 * Builds the gallery panel as a tree of nodes and fills the component's fields on the way: the
 * component goes onto the root first, and each .As() call then stores one child in it. The paged
 * list takes the whole panel, while the settings button, store button, countdown and class strip
 * share one clipped block 326 high at its top.
 */
#include "rewards/free_wands/gallery_store_btn.h"
#include "views/gallery/can_lock_lists.h"
#include "views/gallery/gallery_single_pic_list.h"
#include "views/gallery/galley_top_count_down_comp.h"
#include "views/gallery/my_navigation_bar.h"
#include "views/gallery/new_gallery_window.h"
#include "widgets/list/list_kit.h"

namespace hueloom {

kit::Node NewGalleryWindow::Build() {
  using namespace kit;
  Node panel("NewGalleryWindow");
  // It must exist before the children are built, since the bindings below write straight into its
  // fields.
  auto& view = *panel.object()->AddComponent<NewGalleryWindow>();
  return panel.Add({
      List<CanLockPageView>(kHorizontal,
                            {{GallerySinglePicList::kTemplateName, &GallerySinglePicList::BuildCell}})
          .As(view.listRect)
          .As("multPageList", view.multPageList),
      Stack({
                TopBar({IconButton("icon_settings").As("setBtn", view.setBtn)}, Value("Hueloom", 68),
                       {GalleryStoreBtn::Build().As("storeBtn", view.storeBtn)})
                    .At(Anchor::UpperCenter),
                GalleyTopCountDownComp::Build().At(Anchor::UpperCenter, 0, 158).As(view.countDownComp),
                MyNavigationBar::Build()
                    .Height(theme::kTouchSize)
                    .At(Anchor::LowerCenter, 0, 8)
                    .As(view.m_navigationBar),
            })
          .Height(326)
          .At(Anchor::UpperCenter)
          .Clip()
          .As("topRect", view.topRect),
  });
}

}  // namespace hueloom
