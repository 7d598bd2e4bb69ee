#pragma once

#include <optional>

#include "framework/window/base_window.h"

namespace hueloom {

class Button;
class RawImage;
class Text;
class Texture;

enum class VideoStatusEnum { none = 0, prepareIng = 1, playIng = 2, playEnd = 3 };

struct PlayVideoViewData {
  std::string videoName;
  std::string jumpUrl;
  std::function<void(const std::string& videoName, bool success)> onfinish;
  Action onClickAD;
  Action onClickClose;
};

// Plays a house clip above everything else. It can be closed only at the end, which counts as watched;
// a clip that cannot be played closes the window itself and reports failure.
class Panel_PlayVideoView : public BaseWindow {
 public:
  static void ShowView(PlayVideoViewData data);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Top3; }
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnAfterShow(const UIWindowContextData& showData) override;
  void OnHide(const UIWindowContextData& hideData) override;
  // The countdown follows the player, which asks for the frames of a clip that plays.
  void OnUpdate() override;

  void UpdateVideoStatus(VideoStatusEnum status);
  void SetTexture(Texture* texture);
  void OnPrepared();
  void OnClickClose();
  void OnClickVideo();
  void Finish(bool success);

  Ref<SceneObject> loadingObj;
  Ref<Button> uicontent;
  Ref<RawImage> rawImage;
  Ref<Button> closeBtn;
  Ref<SceneObject> countDownPanel;
  Ref<Text> countDowntxt;

  std::optional<PlayVideoViewData> viewData;
  VideoStatusEnum videoStatus = VideoStatusEnum::none;
  double videoTotalTime = -1;
};

}  // namespace hueloom
