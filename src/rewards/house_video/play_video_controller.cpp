/*
 * Plays clips through one VideoPlayer into a render texture that is kept from clip to clip.
 * Preparing stores the callbacks and starts the load; when the player is ready, the texture is
 * sized, the clip is held at its first frame and the caller is told, who then calls Play.
 */
#include "rewards/house_video/play_video_controller.h"

#include "app/storage/path_define.h"
#include "engine/render/graphics.h"

namespace hueloom {
namespace {

void RunOnce(Action& slot) {
  // The slot is emptied before the action runs, so a repeated event finds nothing, and an action
  // that fills the slot again does not lose the new one.
  if (const Action action = std::exchange(slot, {})) action();
}

}  // namespace

void PlayVideoController::OnInit() {
  vPlayer = sceneObject()->GetOrAddComponent<VideoPlayer>();
  vPlayer->onPrepared.Add(this, &PlayVideoController::OnPrepared);
  vPlayer->onEndReached.Add(this, [this] { RunOnce(m_OnPlayFinish); });
  vPlayer->onError.Add(this, [this] { RunOnce(m_OnError); });
}

void PlayVideoController::OnDestroy() {
  SceneSingleton::OnDestroy();
  Destroy(m_VideoRT);
}

void PlayVideoController::PrepareInnerVideo(const std::string& videoName, Action onFinish, Action onError) {
  PrepareWithURL(PathDefine::GetInnerVideoPath(videoName, true), std::move(onFinish), std::move(onError));
}

void PlayVideoController::PrepareWithURL(const std::string& url, Action onFinish, Action onError) {
  // The texture still holds the last clip's picture, so it is painted white; the active target is
  // then put back.
  if (m_VideoRT) {
    RenderTexture* const active = RenderTexture::Active();
    RenderTexture::SetActive(m_VideoRT);
    Graphics::Clear(Color::White());
    RenderTexture::SetActive(active);
  }
  m_OnPrepareFinish = std::move(onFinish);
  m_OnError = std::move(onError);
  vPlayer->Prepare(url);
}

void PlayVideoController::OnPrepared() {
  const VideoInfo info = vPlayer->info();
  videoLength = info.seconds;
  const bool hasAspect = info.pixelAspectNumerator != 0 && info.pixelAspectDenominator != 0;
  videoAspect = hasAspect ? static_cast<float>(info.pixelAspectNumerator) / info.pixelAspectDenominator : 1;

  if (!m_VideoRT || m_VideoRT->size() != Vec2(info.width, info.height)) {
    Destroy(m_VideoRT);
    m_VideoRT = RenderTexture::Create(info.width, info.height);
    m_VideoRT->SetName("VideoRT");
    vPlayer->SetTargetTexture(m_VideoRT);
  }
  ShowFirstFrame();
  // Even the first frame may be damaged.
  if (vPlayer->isPrepared()) RunOnce(m_OnPrepareFinish);
}

void PlayVideoController::Play(Action onFinish) {
  m_OnPlayFinish = std::move(onFinish);
  vPlayer->Play();
}

void PlayVideoController::Stop() {
  // Cleared first, so that an event raised by stopping reaches no one.
  m_OnPrepareFinish = m_OnPlayFinish = m_OnError = nullptr;
  vPlayer->Stop();
}

void PlayVideoController::ShowFirstFrame() {
  if (!vPlayer->isPrepared()) return;
  vPlayer->Rewind();
  vPlayer->Pause();
}

Vec2 PlayVideoController::GetVideoSize() const {
  // Only the width is stretched: 720 x 576 with a pixel aspect of 16:15 gives 768 x 576.
  return m_VideoRT && vPlayer->isPrepared() ? m_VideoRT->size() * Vec2(videoAspect, 1) : Vec2(0);
}

}  // namespace hueloom
