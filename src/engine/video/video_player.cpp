/*
 * Plays a clip by advancing a clock and showing the frames that are due. Prepare opens the decoder
 * in the background, and Step picks up the result, then moves the clock in later updates. Pixels
 * pass from the decoder through m_pixels and m_picture to the target.
 */
#include "engine/video/video_player.h"

#include "engine/application/application.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace hueloom {
namespace {

constexpr std::string_view kFileScheme = "file://";
// A clip whose frames stop more than this before its stated length is damaged.
constexpr double kLongestLastFrame = 2;

}  // namespace

void VideoPlayer::Prepare(const std::string& url) {
  Stop();
  m_path = url.starts_with(kFileScheme) ? url.substr(kFileScheme.size()) : url;
  // The job gets its own copy of the path, since m_path may change while it runs.
  m_opening.emplace([path = m_path] { return VideoDecoder::Open(path); });
}

void VideoPlayer::SetTargetTexture(RenderTexture* target) {
  m_target = target;
  Present();
}

void VideoPlayer::Play() {
  if (m_decoder && m_time >= info().seconds) Rewind();
  m_wantsToPlay = true;
  if (isPlaying() && isActiveAndEnabled()) Frames::Next();
}

void VideoPlayer::Rewind() {
  if (!m_decoder) return;
  m_time = m_shownTime = 0;
  // The first frame is due at once, whatever its own time.
  m_dueTime = m_decoder->Rewind() && m_decoder->Next() ? std::optional(0.0) : std::nullopt;
  ShowDueFrames();
}

void VideoPlayer::Stop() {
  m_opening.reset();
  m_decoder.reset();
  m_wantsToPlay = false;
  m_time = 0;
  m_pixels = Bytes();
  Destroy(std::exchange(m_picture, nullptr));
}

void VideoPlayer::OnDestroy() {
  Stop();
}

void VideoPlayer::OnEnable() {
  if (isPlaying()) Frames::Next();
}

void VideoPlayer::Update() {
  Step();
  if (isPlaying()) Frames::Next();
}

void VideoPlayer::Step() {
  if (m_opening && m_opening->isDone()) return FinishPreparing();
  if (!isPlaying() || Application::isPaused()) return;

  // Clamped, so that the clock lands exactly on the length and the end test below holds.
  m_time = std::min(m_time + Time::unscaledDeltaTime(), info().seconds);
  ShowDueFrames();
  // A 60 second clip that runs out of frames after one at 40 fails; after one at 58.5 it plays to
  // its end.
  if (!m_dueTime && m_shownTime < info().seconds - kLongestLastFrame) return Fail("is damaged");
  if (m_time < info().seconds) return;
  // Cleared before the event, so a handler may call Play to start again.
  m_wantsToPlay = false;
  onEndReached.Raise();
}

void VideoPlayer::FinishPreparing() {
  m_decoder = std::move(m_opening->result());
  m_opening.reset();
  if (!m_decoder) return Fail("cannot be opened");

  m_picture = Texture2D::Create(info().width, info().height);
  m_pixels.resize(static_cast<size_t>(info().width) * info().height * 4);
  // Draws the first frame before the handlers of onPrepared run.
  Rewind();
  onPrepared.Raise();
}

void VideoPlayer::ShowDueFrames() {
  const auto frame = VideoFrame::BottomUp(m_pixels.data(), info().width, info().height);
  bool changed = false;
  // After a slow update several frames may be due: each is copied over the last, and only the
  // final one is uploaded.
  for (; m_dueTime && *m_dueTime <= m_time; m_dueTime = m_decoder->Next()) {
    changed |= m_decoder->CopyTo(frame);
    m_shownTime = *m_dueTime;
  }
  if (!changed) return;
  m_picture->SetRegion(0, 0, frame.width, frame.height, m_pixels);
  m_picture->Apply();
  Present();
}

void VideoPlayer::Present() {
  if (m_picture && m_target) Graphics::Blit(m_picture, m_target);
}

void VideoPlayer::Fail(const char* reason) {
  // Stopping first lets a handler of onError call Prepare without having it undone. m_path
  // survives for the message.
  Stop();
  const std::string message = fmt::format("The video {} {}", m_path, reason);
  Log::Error("{}", message);
  onError.Raise(message);
}

}  // namespace hueloom
