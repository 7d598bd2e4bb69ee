#pragma once

#include <string>

#include "engine/render/render_texture.h"
#include "engine/video/video_player.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

// Plays one clip at a time, without sound, into a texture of its own. Each action runs at most once.
class PlayVideoController : public SceneSingleton<PlayVideoController> {
 public:
  // `onError` stands for the whole clip: it also runs if playing breaks off.
  void PrepareInnerVideo(const std::string& videoName, Action onFinish, Action onError);
  void PrepareWithURL(const std::string& url, Action onFinish, Action onError);
  void Play(Action onFinish);
  void Stop();
  void ShowFirstFrame();

  RenderTexture* GetVideoTexture() const { return m_VideoRT; }
  // (0, 0), -1 and -1 while there is no such thing.
  Vec2 GetVideoSize() const;
  double GetVideoCurrentlyTime() const { return vPlayer->isPlaying() ? vPlayer->time() : -1; }
  double GetVideoTotalTime() const { return vPlayer->isPrepared() ? videoLength : -1; }

 private:
  void OnInit() override;
  void OnDestroy() override;
  void OnPrepared();

  Ref<VideoPlayer> vPlayer;
  Ref<RenderTexture> m_VideoRT;
  Action m_OnPrepareFinish;
  Action m_OnPlayFinish;
  Action m_OnError;
  float videoAspect = 1;
  double videoLength = 0;
};

}  // namespace hueloom
