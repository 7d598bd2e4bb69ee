#pragma once

#include "engine/gui/gui.h"

namespace hueloom {

// The frame rate over intervals of real time.
class FrameRateMeter {
 public:
  // Once a frame.
  void Count(float interval);
  float rate() const { return m_rate; }

 private:
  int m_frames = 0;
  float m_seconds = 0;
  float m_rate = 0;
};

// Shows the frame rate in the screen's top right corner.
class FPS : public GuiComponent {
 public:
  float timeInterval = 0.5f;

  void OnGui() override;

 private:
  void Update() override { m_meter.Count(timeInterval); }
  bool wantsNextFrame() const override { return true; }

  FrameRateMeter m_meter;
};

}  // namespace hueloom
