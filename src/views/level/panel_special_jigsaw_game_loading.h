#pragma once

#include "framework/window/base_window.h"
#include "jigsaw/pjigsaw_response.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {

class Button;
class RawImage;
class Text;
class Texture2D;

// Covers the screen while a puzzle loads, and closes once its bar has run to the end, the load has failed or
// the player has given up on a slow one.
class Panel_SpecialJigsawGameLoading : public BaseWindow {
 public:
  // Right after the show, and before the puzzle is started.
  void SetPicName(const std::string& levelName, SpecialJigsawGameCustomData::Ptr origin);
  void ReleasePic() { ShowPicture(nullptr); }

  // Lets the bar run, and starts the wait after which a slow load offers the way back.
  void StartProgress();
  // From 0 to 1. The bar never moves backwards.
  void SetTragetProgress(float progress);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override {
    property.windowType = UIWindowType::Top2;
    property.opaque = true;
  }
  void OnInitEnd() override;
  void OnBeforeShow(const UIWindowContextData&) override;
  void OnAfterHide(const UIWindowContextData&) override;
  // The bar asks for its frames while it runs, and for the one that closes the window once it is full.
  void OnUpdate() override;
  void AskWhileRunning() const;

  void OnInitProcess(const PJigsawInitProcessArgs& args);
  void OnInitPreFinish(const PJigsawInitPreFinishArgs& args);
  void OnInitFinish(const PJigsawInitFinishArgs& args);
  void OnBackBtnClick();

  void Reset();
  void ShowPicture(Texture2D* texture);
  void ResetNetWorkCheck();
  Routine WatchSlowLoad();
  void SetPercentText(float progress);
  void Exit(JigsawGameLoadingViewExitReason reason,
            SpecialJigsawGameLoadFinishData::Ptr finishData = nullptr);

  Ref<Button> btn_back;
  Ref<RawImage> image;
  Ref<RectTransform> progressPanel;
  Ref<RectTransform> progressBar;
  Ref<Text> lb_percent;
  Ref<SceneObject> lb_networkTip;

  std::string picName;
  SpecialJigsawGameCustomData::Ptr customData;
  SpecialJigsawGameLoadFinishData::Ptr finishdata;  // Set once the board is ready.
  double m_netLoadStartTime = 0;
  bool m_isProgressStart = false;
  float m_tragetProgress = 0;
  float m_currentProgress = 0;
  RoutineHandle m_slowLoadWatch;
};

}  // namespace hueloom
