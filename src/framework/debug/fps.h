#pragma once

#include "engine/core/frames.h"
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
  // It counts frames, so it keeps them coming while it shows.
  void OnEnable() override {
    GuiComponent::OnEnable();
    Frames::Next();
  }
  void Update() override;

  FrameRateMeter m_meter;
};

}  // namespace hueloom
