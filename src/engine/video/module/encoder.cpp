/*
 * Encodes RGBA pictures as H.264 in an mp4 file. Open sets up the codec and then the container,
 * each Add converts one picture and writes the packets that are ready, and Finish drains the codec
 * and completes the file. The output grows under a ".part" name and is renamed once complete.
 * After a failed step m_good stays false, and later calls fail too.
 */
#include <cstdio>

#include "engine/video/module/module.h"

namespace hueloom::video {
namespace {

class Encoder final : public VideoEncoder {
 public:
  explicit Encoder(const std::string& path) : m_path(path), m_partPath(path + ".part") {}

  ~Encoder() override {
    // After a successful Finish the output is already closed and renamed, so closing and removing
    // have no effect.
    if (!m_file) return;
    avio_closep(&m_file->pb);
    avformat_free_context(m_file);
    std::remove(m_partPath.c_str());
  }

  bool Open(int width, int height, int fps) {
    if (!m_frame || !m_packet || !OpenCodec(width, height, fps)) return false;
    m_frame->format = m_codec->pix_fmt;
    m_frame->width = width;
    m_frame->height = height;
    // The buffer's size follows from the format and dimensions, which must therefore be set first.
    if (av_frame_get_buffer(m_frame.get(), 0) < 0) return false;

    if (avformat_alloc_output_context2(&m_file, nullptr, "mp4", nullptr) < 0) return false;
    m_stream = avformat_new_stream(m_file, nullptr);
    if (!m_stream) return false;
    // Only a request: writing the header may choose another time base, which is why Encode
    // rescales.
    m_stream->time_base = m_codec->time_base;
    return avcodec_parameters_from_context(m_stream->codecpar, m_codec.get()) >= 0 &&
           avio_open(&m_file->pb, ("file:" + m_partPath).c_str(), AVIO_FLAG_WRITE) >= 0 &&
           avformat_write_header(m_file, nullptr) >= 0;
  }

  bool Add(const ConstVideoFrame& frame) override {
    m_good = m_good && Convert(frame) && Encode(m_frame.get());
    return m_good;
  }

  bool Finish() override {
    // The order matters: the last packets precede the trailer, and the file is closed before it is
    // renamed. A clip without frames fails.
    const bool finished = m_good && m_frameCount > 0 && Encode(nullptr) && av_write_trailer(m_file) >= 0 &&
                          avio_closep(&m_file->pb) >= 0 &&
                          std::rename(m_partPath.c_str(), m_path.c_str()) == 0;
    m_good = false;
    return finished;
  }

 private:
  bool OpenCodec(int width, int height, int fps) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) return false;
    m_codec.reset(avcodec_alloc_context3(codec));
    if (!m_codec) return false;
    m_codec->width = width;
    m_codec->height = height;
    // One tick is one frame, so timestamps are frame numbers: at 30 fps, frame 45 is shown at 1.5
    // seconds.
    m_codec->time_base = {1, fps};
    m_codec->framerate = {fps, 1};
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // Mp4 keeps the codec's headers once, in the container. The flag must be set before the codec
    // is opened.
    m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary* options = nullptr;
    // An encoder that does not know these options leaves them in the dictionary and still opens.
    av_dict_set(&options, "preset", "veryfast", 0);
    av_dict_set(&options, "crf", "20", 0);
    const int opened = avcodec_open2(m_codec.get(), codec, &options);
    av_dict_free(&options);
    return opened == 0;
  }

  bool Convert(const ConstVideoFrame& frame) {
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height, AV_PIX_FMT_RGBA,
                                        m_frame->width, m_frame->height, m_codec->pix_fmt,
                                        SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    // The codec may still refer to the last picture's buffer; in that case the frame gets a new
    // one.
    if (!m_scaler || av_frame_make_writable(m_frame.get()) < 0) return false;
    const uint8_t* const planes[4] = {frame.topRow};
    const int strides[4] = {frame.stride};
    m_frame->pts = m_frameCount++;
    return sws_scale(m_scaler.get(), planes, strides, 0, frame.height, m_frame->data, m_frame->linesize) > 0;
  }

  // Writes every packet that is ready; a null frame drains the codec.
  bool Encode(const AVFrame* frame) {
    if (avcodec_send_frame(m_codec.get(), frame) < 0) return false;
    int result = 0;
    while ((result = avcodec_receive_packet(m_codec.get(), m_packet.get())) == 0) {
      // Set before the rescaling, which converts it as well: at 30 fps and a stream base of
      // 1/15360, 1 becomes 512.
      m_packet->duration = 1;
      m_packet->stream_index = m_stream->index;
      av_packet_rescale_ts(m_packet.get(), m_codec->time_base, m_stream->time_base);
      if (av_interleaved_write_frame(m_file, m_packet.get()) < 0) return false;
    }
    // Wanting more input and being fully drained are the two normal ends.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF;
  }

  const std::string m_path;
  const std::string m_partPath;
  AVFormatContext* m_file = nullptr;
  AVStream* m_stream = nullptr;
  Owned<AVCodecContext> m_codec;
  Owned<AVFrame> m_frame{av_frame_alloc()};
  Owned<AVPacket> m_packet{av_packet_alloc()};
  Owned<SwsContext> m_scaler;
  int64_t m_frameCount = 0;
  bool m_good = true;
};

}  // namespace

std::unique_ptr<VideoEncoder> OpenEncoder(const std::string& path, int width, int height, int fps) {
  if (width < 2 || height < 2 || width > kMaxSide || height > kMaxSide || fps < 1) return nullptr;
  auto encoder = std::make_unique<Encoder>(path);
  // The chroma planes have half the resolution, so odd sides are rounded down: 1081 becomes 1080.
  if (!encoder->Open(width & ~1, height & ~1, fps)) return nullptr;
  return encoder;
}

}  // namespace hueloom::video
