#pragma once

#include <optional>

#include "engine/codec/video_codec.h"
#include "engine/core/bytes.h"
#include "engine/core/event.h"
#include "engine/core/pending.h"
#include "engine/scene/component.h"

namespace hueloom {

class RenderTexture;
class Texture2D;

// Plays a local video file, without sound, into a render texture. It follows real time, and stands still
// while the application is paused. Events are raised from its per-frame update.
class VideoPlayer : public Component {
 public:
  Event<> onPrepared;
  Event<> onEndReached;
  // The file cannot be opened, or breaks off well before its end. The player has stopped.
  Event<std::string> onError;

  // Drops the present clip and opens another in the background. `url` is a path or a "file://" address.
  void Prepare(const std::string& url);
  bool isPrepared() const { return m_decoder != nullptr; }
  // All zero until prepared.
  VideoInfo info() const { return m_decoder ? m_decoder->info() : VideoInfo(); }

  // The picture is stretched over the whole target, which the caller owns.
  void SetTargetTexture(RenderTexture* target);

  // Play takes effect once prepared, and starts a finished clip again.
  void Play();
  void Pause() { m_wantsToPlay = false; }
  // Goes back to the start and draws that frame.
  void Rewind();
  // Drops the clip; the target keeps its last picture.
  void Stop();

  bool isPlaying() const { return m_wantsToPlay && isPrepared(); }
  double time() const { return m_time; }

 private:
  void OnEnable() override;
  // A clip that opens wakes the loop when its job ends; one that plays asks for each next frame.
  void Update() override;
  void Step();
  void OnDestroy() override;

  void FinishPreparing();
  void ShowDueFrames();
  void Present();
  void Fail(const char* reason);

  std::string m_path;
  std::optional<Pending<std::unique_ptr<VideoDecoder>>> m_opening;
  std::unique_ptr<VideoDecoder> m_decoder;
  Ref<RenderTexture> m_target;
  Ref<Texture2D> m_picture;
  Bytes m_pixels;
  double m_time = 0;
  double m_shownTime = 0;
  // The decoder runs one frame ahead; this is when that frame is due.
  std::optional<double> m_dueTime;
  bool m_wantsToPlay = false;
};

}  // namespace hueloom
