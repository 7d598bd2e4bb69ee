#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Video files: H.264 in MP4, without sound. The codecs are slow to load, so they live in a module that
// the first Open loads. Any thread may use a decoder or an encoder, one thread at a time.

namespace hueloom {

// 8-bit RGBA pixels that someone else owns. Pixels stored bottom-up have a negative `stride`.
template <class Byte>
struct BasicVideoFrame {
  Byte* topRow = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  static BasicVideoFrame TopDown(Byte* pixels, int width, int height) {
    return {pixels, width, height, width * 4};
  }
  static BasicVideoFrame BottomUp(Byte* pixels, int width, int height) {
    return {pixels + std::ptrdiff_t{height - 1} * width * 4, width, height, -width * 4};
  }
};
using VideoFrame = BasicVideoFrame<uint8_t>;
using ConstVideoFrame = BasicVideoFrame<const uint8_t>;

struct VideoInfo {
  int width = 0;
  int height = 0;
  double seconds = 0;
  // The shape of one pixel; the numerator is 0 when the file does not say.
  int pixelAspectNumerator = 0;
  int pixelAspectDenominator = 1;
};

class VideoDecoder {
 public:
  // Null when `path` is not a local MP4 file with a picture of at most 4096 x 4096.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path);

  virtual ~VideoDecoder() = default;

  virtual const VideoInfo& info() const = 0;
  // Decodes the next frame and answers its time in seconds; nothing at the end or at damaged data.
  virtual std::optional<double> Next() = 0;
  // Converts the frame that Next decoded last, scaled to `target`.
  virtual bool CopyTo(const VideoFrame& target) = 0;
  virtual bool Rewind() = 0;
};

class VideoEncoder {
 public:
  // Null when the file cannot be made. Odd sizes are rounded down.
  static std::unique_ptr<VideoEncoder> Open(const std::string& path, int width, int height, int fps);

  // An encoder that did not Finish leaves no file behind.
  virtual ~VideoEncoder() = default;

  // Appends a frame, scaled to the video's size.
  virtual bool Add(const ConstVideoFrame& frame) = 0;
  // Completes the file and moves it to its path; false when a write failed or no frame was added.
  virtual bool Finish() = 0;
};

// What the module exports, under the name "hueloom_video_module".
struct VideoModule {
  std::unique_ptr<VideoDecoder> (*openDecoder)(const std::string& path);
  std::unique_ptr<VideoEncoder> (*openEncoder)(const std::string& path, int width, int height, int fps);
};

}  // namespace hueloom
