#pragma once

#include "views/level/special_jigsaw_game_custom_data.h"
#include "views/main/i_game_main_panel.h"
#include "views/mine/painted_tag_comp.h"

namespace hueloom {

class AccountInfoComp;
class GalleryAchievementBtn;
class PageView;

// The main view's panel of the player's works: a page of those in progress and one of those finished, below
// the account and the way to the achievements. It reopens on the page that it was left on.
class NewPaintedWindow : public Component, public IGameMainPanel, public IPictureWindowAgent {
 public:
  // Null until the main view exists.
  static inline Ref<NewPaintedWindow> m_instance;

  static kit::Node Build();

  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Mine; }
  void PanelInit() override { m_instance = this; }
  void OnPanelInitEnd() override;
  void SetToTop() override;
  void OnBeforeShow() override;

  RectTransform* GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::MyPaint; }

  void ScrollToOneTagType(PaintTagType type, bool ani);

  // All that lies above the pictures.
  Ref<RectTransform> topPanel;

 private:
  void SelectTag(PaintTagType type);

  Ref<Button> btn_set;
  Ref<GalleryAchievementBtn> AchBtn;
  Ref<AccountInfoComp> accountInfoComp;
  std::vector<Ref<PaintedTagComp>> catalogTagList;
  Ref<RectTransform> multPictureListRoot;
  Ref<PageView> multPageList;

  PaintTagType curType = PaintTagType::notFinish;
  // The pages have not been made yet.
  bool m_IsDirty = true;
};

}  // namespace hueloom
