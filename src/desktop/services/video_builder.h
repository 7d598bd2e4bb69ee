#pragma once

#include <memory>
#include <string>

#include "engine/codec/video_codec.h"

namespace hueloom::desktop {

class Mailbox;

// Makes videos of picture files, and reports by the bridge's two video messages. A video takes the size of
// its first picture.
class VideoBuilder {
 public:
  explicit VideoBuilder(std::shared_ptr<Mailbox> mailbox) : m_mailbox(std::move(mailbox)) {}

  // In the background, from the pictures in `folder` in the order of their numbers. `options` is JSON: the
  // last picture stays for "LastFrameStayTime" seconds, and then those whose names begin with
  // "EndingImageNamePrefix" follow at "EndingFPS".
  void Build(const std::string& folder, const std::string& output, int fps, const std::string& options) const;

  // One picture at a time, each encoded before the call returns.
  void StartRecording(const std::string& output, int fps);
  void Record(const std::string& picture);
  void StopRecording();

 private:
  class Film {
   public:
    Film(std::string output, int fps) : m_output(std::move(output)), m_fps(fps) {}

    void Add(const std::string& picture, int frames = 1);
    bool Finish() { return m_good && m_encoder && m_encoder->Finish(); }

   private:
    std::string m_output;
    int m_fps;
    std::unique_ptr<VideoEncoder> m_encoder;
    bool m_good = true;
  };

  std::shared_ptr<Mailbox> m_mailbox;
  std::optional<Film> m_recording;
};

}  // namespace hueloom::desktop
