#pragma once

#include <vector>

#include "engine/kit/kit.h"
#include "views/level/special_jigsaw_game_custom_data.h"
#include "views/main/i_game_main_panel.h"

namespace hueloom {

class GallerySinglePicList;
class GalleryStoreBtn;
class GalleyTopCountDownComp;
class MyNavigationBar;
class PageView;
class ScrollViewItem;

// The gallery panel of the main view: a page of pictures for each class, kept in step with the strip of class
// names above. It remembers the player's class for the run.
class NewGalleryWindow : public Component, public IGameMainPanel, public IPictureWindowAgent {
 public:
  // Null until the main view exists.
  static inline Ref<NewGalleryWindow> m_instance;

  static kit::Node Build();

  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Gallery; }
  void PanelInit() override;
  void OnPanelInitEnd() override;
  void SetToTop() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;

  RectTransform* GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::Gallery; }

  // An id that is not among the classes leads to the first page.
  void ChangeToTargetClass(int classId, bool playAnimation);
  // The page in view; null before the first show.
  GallerySinglePicList* mainPage() const;
  std::string GetCurClassName() const;
  // Of the page in view, counting its shown cells from 1. Empty when there is none.
  std::string GetPicNameByIndex(int index) const;

  // All that lies above the pictures.
  Ref<RectTransform> topRect;

 private:
  // The canvas changes width only with the window, whose events wake the loop.
  void Update() override;
  void MarkDirty();
  void RerfreshAllUI();
  void OnBegainPageListScroll(ScrollViewItem* page, bool isAutoScroll);

  Ref<Button> setBtn;
  Ref<GalleryStoreBtn> storeBtn;
  Ref<GalleyTopCountDownComp> countDownComp;
  Ref<MyNavigationBar> m_navigationBar;
  Ref<RectTransform> listRect;
  Ref<PageView> multPageList;

  // The pages and the strip must be made anew.
  bool m_IsDirty = true;
  float m_builtForWidth = 0;
  int curClassId = 0;
  std::vector<int> allPicClassList;
};

}  // namespace hueloom
