/*
 * Averages the frame rate over an interval of unscaled time and draws the last average as a
 * floating label.
 */
#include "framework/debug/fps.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace hueloom {

void FrameRateMeter::Count(float interval) {
  ++m_frames;
  m_seconds += Time::unscaledDeltaTime();
  // Until the interval is full the earlier rate stands; 30 frames in 0.5 seconds then give 60.
  if (m_seconds < interval) return;
  m_rate = static_cast<float>(m_frames) / std::max(0.0001f, m_seconds);
  m_frames = 0;
  m_seconds = 0;
}

void FPS::Update() {
  m_meter.Count(timeInterval);
  // Asks for another frame, so that the count goes on when nothing else does.
  Frames::Next();
}

void FPS::OnGui() {
  Gui::FloatingLabel({Gui::screenSize().x - 180, 0}, fmt::format("FPS: {:.1f}", m_meter.rate()), 40,
                     Color{1, 0, 0});
}

}  // namespace hueloom
