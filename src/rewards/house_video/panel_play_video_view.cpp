/*
 * Drives the clip window through its states, which decide what is visible. Showing it asks the
 * shared player to prepare the clip and starts a time limit; once prepared, the picture is fitted
 * to the window and playing begins, and the end reveals the close button. Closing, a player error
 * and the time limit all go through Finish, which hides the window and reports the result.
 */
#include "rewards/house_video/panel_play_video_view.h"

#include <fmt/format.h>

#include "account/game_helper.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/window/ui_manager.h"
#include "net/pictures/agents/cache_extension.h"
#include "rewards/house_video/play_video_controller.h"

namespace hueloom {
namespace {

constexpr char kDataKey[] = "data";
constexpr float kLongestPrepareSeconds = 10;

}  // namespace

void Panel_PlayVideoView::ShowView(PlayVideoViewData data) {
  if (data.videoName.empty()) {
    // No window opens for an empty name, but the caller still gets its answer.
    if (data.onfinish) data.onfinish(data.videoName, false);
    return;
  }
  UIManager::Instance()->ShowWindow<Panel_PlayVideoView>(
      UIWindowContextData().Add(kDataKey, std::move(data)));
}

void Panel_PlayVideoView::OnInit() {
  closeBtn->onClick.Add(this, &Panel_PlayVideoView::OnClickClose);
  uicontent->onClick.Add(this, &Panel_PlayVideoView::OnClickVideo);
}

void Panel_PlayVideoView::OnBeforeShow(const UIWindowContextData& showData) {
  UpdateVideoStatus(VideoStatusEnum::none);
  // Leaves viewData empty, which OnAfterShow takes as the sign to hide the window.
  if (!showData.ContainsKey(kDataKey)) return;
  viewData = showData.Get<PlayVideoViewData>(kDataKey);

  UpdateVideoStatus(VideoStatusEnum::prepareIng);
  const Action giveUp = Bind(this, [this] { Finish(false); });
  DelayedCall(this, kLongestPrepareSeconds, giveUp);
  PlayVideoController::Instance()->PrepareInnerVideo(viewData->videoName,
                                                     Bind(this, &Panel_PlayVideoView::OnPrepared), giveUp);
}

void Panel_PlayVideoView::OnAfterShow(const UIWindowContextData&) {
  // The window is still locked here.
  if (!viewData) DelayedCall(this, 0, [this] { Hide(); });
}

void Panel_PlayVideoView::OnHide(const UIWindowContextData&) {
  Tweens::Kill(this);
  SetTexture(nullptr);
  // This also drops the player's stored actions, so a late event does not reach a hidden window.
  PlayVideoController::Instance()->Stop();
  viewData.reset();
  videoStatus = VideoStatusEnum::none;
  videoTotalTime = -1;
}

void Panel_PlayVideoView::OnPrepared() {
  // Ends the time limit set in OnBeforeShow. Left running, it would report a clip longer than ten
  // seconds as failed in the middle of playing.
  Tweens::Kill(this);
  PlayVideoController* const player = PlayVideoController::Instance();
  videoTotalTime = player->GetVideoTotalTime();
  SetTexture(player->GetVideoTexture());

  const Vec2 canvas = rectTransform()->rect().size();
  const Vec2 clip = player->GetVideoSize();
  // The smaller ratio fits the whole clip in: 1280 x 720 on a 1080 x 1920 canvas gives 0.84375, so
  // 1080 x 607.5. An unknown size gives 0, and the picture then fills the canvas.
  const float scale = clip.x > 0 && clip.y > 0 ? std::min(canvas.x / clip.x, canvas.y / clip.y) : 0;
  rawImage->rectTransform()->SetSizeDelta(scale > 0 ? clip * scale : canvas);

  UpdateVideoStatus(VideoStatusEnum::playIng);
  player->Play(Bind(this, [this] { UpdateVideoStatus(VideoStatusEnum::playEnd); }));
}

void Panel_PlayVideoView::OnUpdate() {
  if (videoStatus != VideoStatusEnum::playIng || videoTotalTime <= 0) return;
  const double current = PlayVideoController::Instance()->GetVideoCurrentlyTime();
  // Negative while the player is not playing; the last text stays.
  if (current < 0) return;
  // The cast drops the fraction: 12.7 s into a 30 s clip, 17.3 is left and 17 is shown.
  countDowntxt->SetText(
      fmt::format("reward In {0}s", static_cast<int>(std::max(0.0, videoTotalTime - current))));
}

void Panel_PlayVideoView::UpdateVideoStatus(VideoStatusEnum status) {
  videoStatus = status;
  const bool hasPicture = status == VideoStatusEnum::playIng || status == VideoStatusEnum::playEnd;
  uicontent->sceneObject()->SetActive(hasPicture);
  loadingObj->SetActive(!hasPicture);
  countDownPanel->SetActive(status == VideoStatusEnum::playIng);
  closeBtn->sceneObject()->SetActive(status == VideoStatusEnum::playEnd);
}

void Panel_PlayVideoView::SetTexture(Texture* texture) {
  CacheExtension::SetTexture(rawImage, texture);
  rawImage->sceneObject()->SetActive(texture != nullptr);
}

void Panel_PlayVideoView::OnClickClose() {
  if (videoStatus != VideoStatusEnum::playEnd) return;
  if (viewData && viewData->onClickClose) viewData->onClickClose();
  Finish(true);
}

// A tap leaves the state alone, so it neither ends the clip nor counts as having watched it.
void Panel_PlayVideoView::OnClickVideo() {
  if (!viewData || viewData->jumpUrl.empty()) return;
  if (viewData->onClickAD) viewData->onClickAD();
  GameHelper::OpenAdAppLink(viewData->jumpUrl);
}

void Panel_PlayVideoView::Finish(bool success) {
  // Taken out before Hide, because OnHide resets viewData. It also means that a second call finds
  // nothing to report, so onfinish runs at most once per show.
  const std::optional<PlayVideoViewData> data = std::exchange(viewData, std::nullopt);
  Hide();
  if (data && data->onfinish) data->onfinish(data->videoName, success);
}

}  // namespace hueloom
